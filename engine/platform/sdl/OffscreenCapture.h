#pragma once

#include "engine/platform/sdl/SceneRenderer.h"
#include "engine/platform/sdl/SdlLibrary.h"

#include <filesystem>

namespace Engine {

class World;

// Draws one frame of the world with SDL's software renderer into memory and writes
// it as a PNG. Needs no display.
class OffscreenCapture {
public:
    OffscreenCapture(int width, int height) : _width(width), _height(height) {}

    // Fatal when the image cannot be made or written.
    void Capture(World& world, const std::filesystem::path& file);

private:
    SdlLibrary _sdl{false};
    SceneRenderer _scene;
    int _width;
    int _height;
};

} // namespace Engine

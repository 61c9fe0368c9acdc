#pragma once

#include "engine/platform/sdl/SceneRenderer.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/SdlLibrary.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {

class World;

// Draws frames of the world with SDL's software renderer into memory, to read back
// or write as an image file. Needs no display.
class OffscreenCapture {
public:
    enum class Format { Png, Jpeg, Bmp };
    static constexpr const char* WrittenExtensions = ".png, .jpg, .jpeg or .bmp";
    // The format a file name's extension (in any case) asks for; none for another.
    static std::optional<Format> FormatOf(const std::filesystem::path& file);

    // Fatal when the image or its renderer cannot be made.
    OffscreenCapture(int width, int height);
    ~OffscreenCapture();

    DrawStats Render(World& world);
    // Renders and writes the image in the format of the file's extension; fatal for an
    // extension of another format or when the file cannot be written.
    void Capture(World& world, const std::filesystem::path& file);

    // A pixel of the last rendered frame as 0xRRGGBBAA.
    std::uint32_t PixelAt(int x, int y) const;
    const SDL_Surface& Image() const { return *_surface; }

private:
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };

    SdlLibrary _sdl { false };
    SurfacePtr _surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    std::unique_ptr<SceneRenderer> _scene;
};

} // namespace Engine

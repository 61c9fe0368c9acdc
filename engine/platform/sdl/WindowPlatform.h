#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SceneRenderer.h"
#include "engine/platform/sdl/SdlLibrary.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

// A desktop window: SDL events become Input, the frame delta is the real time since
// the previous frame, and Present draws the tree and flips. Minimising or hiding the
// window pauses the app and restoring it resumes (losing the focus alone does not);
// closing it requests a quit.
class WindowPlatform final : public Platform {
public:
    WindowPlatform(const std::string& title, int width, int height);
    ~WindowPlatform() override;

    void PumpEvents(World& world) override;
    Ticks NextFrameDelta() override;
    void Present(World& world) override;

private:
    SdlLibrary _sdl { true };
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SceneRenderer> _scene; // made after the renderer, gone before it
    std::uint64_t _lastCounter = 0;
    bool _paused = false;
};

} // namespace Engine

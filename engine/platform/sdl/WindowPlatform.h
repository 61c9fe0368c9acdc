#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SceneRenderer.h"
#include "engine/platform/sdl/SdlLibrary.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

struct WindowOptions {
    std::string Title;
    int Width = 1280;
    int Height = 720;
    // The window's icon as image file bytes (SVG or PNG); none keeps the system's.
    std::vector<std::uint8_t> Icon;
    // Where the window's size and place are kept between runs; empty keeps nothing.
    std::filesystem::path PlacementFile;
    // Where the textures a start made first are kept for the next start to prepare
    // (SceneRenderer); empty keeps nothing.
    std::filesystem::path WarmSpriteList;
};

// A desktop window: SDL events become Input, the frame delta is the real time since
// the previous frame, and Present draws the tree and flips. Minimising or hiding the
// window pauses the app and restoring it resumes (losing the focus alone does not);
// closing it requests a quit. F11 and Alt+Enter switch fullscreen on and off; the
// window opens where and as large as it was last closed.
class WindowPlatform final : public Platform {
public:
    explicit WindowPlatform(WindowOptions options);
    ~WindowPlatform() override;

    void PumpEvents(World& world) override;
    Ticks NextFrameDelta() override;
    void Present(World& world) override;

private:
    void SetIcon(const std::vector<std::uint8_t>& image);
    void ToggleFullscreen();
    // Notes the windowed size and place, which the placement file keeps.
    void NoteWindowed();

    SdlLibrary _sdl { true };
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SceneRenderer> _scene; // made after the renderer, gone before it
    std::uint64_t _lastCounter = 0;
    // A renderer that does not wait for the display (the software one) is held to the
    // display's pace by hand, from the last present, so a frame does not spin the processor.
    bool _pacedByHand = false;
    std::uint64_t _lastPresent = 0;
    bool _paused = false;
    std::filesystem::path _placementFile;
    int _windowedX = 0;
    int _windowedY = 0;
    int _windowedWidth = 0;
    int _windowedHeight = 0;
};

} // namespace Engine

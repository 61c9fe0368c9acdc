#include "engine/platform/sdl/WindowPlatform.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include <optional>

namespace Engine {

namespace {

std::optional<Key> ToKey(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F2:
        return Key::F2;
    default:
        break;
    }
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
        return static_cast<Key>(code);
    }
    return std::nullopt;
}

} // namespace

WindowPlatform::WindowPlatform(const std::string& title, int width, int height)
{
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Fatal("cannot open a window: {}", SDL_GetError());
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        SDL_DestroyWindow(_window);
        Fatal("cannot create a renderer: {}", SDL_GetError());
    }
    _scene = std::make_unique<SceneRenderer>(_renderer);
    _lastCounter = SDL_GetPerformanceCounter();
}

WindowPlatform::~WindowPlatform()
{
    _scene.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
}

void WindowPlatform::PumpEvents(World& world)
{
    // The frame lays its UI out for the window as it is now, before anything updates.
    const Vec2 size = _scene->ScreenSize();
    world.GetSystem<UI::EventSystem>().SetScreen({ static_cast<int>(size.x), static_cast<int>(size.y) });
    Input& input = world.GetInput();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            world.RequestQuit();
            break;
        case SDL_WINDOWEVENT: {
            const auto kind = event.window.event;
            const bool away = kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN;
            const bool back = kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_SHOWN
                || kind == SDL_WINDOWEVENT_MAXIMIZED;
            if ((away && !_paused) || (back && _paused)) {
                _paused = away;
                world.ApplicationPaused.Raise(away);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (auto key = ToKey(event.key.keysym.sym); key && !event.key.repeat) {
                input.PressKey(*key);
            }
            break;
        case SDL_KEYUP:
            if (auto key = ToKey(event.key.keysym.sym)) {
                input.ReleaseKey(*key);
            }
            break;
        case SDL_MOUSEMOTION:
            input.MovePointer({ static_cast<float>(event.motion.x), static_cast<float>(event.motion.y) });
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.PressPointer({ static_cast<float>(event.button.x), static_cast<float>(event.button.y) });
            }
            break;
        case SDL_MOUSEWHEEL: {
            const float notches
                = event.wheel.preciseY != 0.0f ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
            input.Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.ReleasePointer({ static_cast<float>(event.button.x), static_cast<float>(event.button.y) });
            }
            break;
        default:
            break;
        }
    }
}

Ticks WindowPlatform::NextFrameDelta()
{
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    _lastCounter = now;
    // A frame longer than a quarter second (a dragged window, a debugger) counts as
    // a quarter second.
    return SecondsToTicks(seconds > 0.25 ? 0.25 : seconds);
}

void WindowPlatform::Present(World& world)
{
    _scene->Draw(world);
    SDL_RenderPresent(_renderer);
}

} // namespace Engine

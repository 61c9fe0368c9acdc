/*
 * Opens the game's window and renderer, feeds SDL's events to the world, measures the time between
 * frames and presents each drawn frame. The constructor restores the saved placement, events keep
 * the last windowed bounds current, and the destructor writes them back. Two performance counter
 * readings are kept apart: one for the frame delta, one for pacing presents when the renderer does
 * not wait for the display. The scene, renderer and window are torn down in that order, since each
 * depends on the next.
 */
#include "engine/platform/sdl/WindowPlatform.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/sdl/WindowPlacement.h"
#include "engine/platform/sdl/WindowRenderer.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <optional>

namespace Engine {

namespace {

// Frames a second of a window whose renderer does not wait for the display.
constexpr std::uint64_t DisplayRate = 60;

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
    // The cast relies on Key giving letters and digits the same values as SDL's keycodes, which
    // are their ASCII codes; SDLK_a is 97, for instance. A change to those Key values needs a
    // mapping here.
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
        return static_cast<Key>(code);
    }
    return std::nullopt;
}

// Whether the window's title bar would sit on some display, so a placement saved on a
// monitor that is gone now does not open the window out of reach.
bool OnSomeDisplay(const WindowPlacement& placement)
{
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0) {
            // The point tested is the middle of the window's width, 8 below its top. With X 1900
            // and width 1280 it lies at 2540, off a lone display 1920 wide, so the saved place is
            // refused.
            const SDL_Point titleBar { placement.X + placement.Width / 2, placement.Y + 8 };
            if (SDL_PointInRect(&titleBar, &bounds)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

WindowPlatform::WindowPlatform(WindowOptions options)
    : _placementFile(std::move(options.PlacementFile))
{
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    int width = options.Width;
    int height = options.Height;
    bool fullscreen = false;
    // A saved size and fullscreen state are taken even when the saved place is not; the window
    // then opens centred. A missing or unreadable placement leaves the options' size.
    if (auto saved = _placementFile.empty() ? std::nullopt : WindowPlacement::Load(_placementFile)) {
        width = saved->Width;
        height = saved->Height;
        fullscreen = saved->Fullscreen;
        if (OnSomeDisplay(*saved)) {
            x = saved->X;
            y = saved->Y;
        }
    }
    _window = SDL_CreateWindow(options.Title.c_str(), x, y, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!_window) {
        Fatal("cannot open a window: {}", SDL_GetError());
    }
    // The size comes from the request and not from the window, which may have opened fullscreen
    // and would then report the display's size. The position is read back because the request may
    // have been the centring constant instead of real coordinates.
    _windowedWidth = width;
    _windowedHeight = height;
    SDL_GetWindowPosition(_window, &_windowedX, &_windowedY);
    if (!options.Icon.empty()) {
        SetIcon(options.Icon);
    }
    _renderer = CreateWindowRenderer(_window, true);
    if (!_renderer) {
        SDL_DestroyWindow(_window);
        Fatal("cannot create a renderer: {}", SDL_GetError());
    }
    SDL_RendererInfo info {};
    // If the renderer's info cannot be read, pacing by hand stays off.
    _pacedByHand = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0;
    _scene = std::make_unique<SceneRenderer>(_renderer, std::move(options.WarmSpriteList));
    // Starts the clock here, so the first frame delta does not count the time spent opening the
    // window.
    _lastCounter = SDL_GetPerformanceCounter();
}

WindowPlatform::~WindowPlatform()
{
    // Must come before the window is destroyed, as the fullscreen flag is read from it. The bounds
    // are the last windowed ones, even when closing from fullscreen.
    if (!_placementFile.empty()) {
        const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        WindowPlacement { _windowedX, _windowedY, _windowedWidth, _windowedHeight, fullscreen }.Save(_placementFile);
    }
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
    // A terminal's interrupt or the session ending asks as closing the window does.
    if (TakeQuitSignal()) {
        world.RequestQuit();
    }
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
            // Raised on changes only. Minimising can bring both a minimised and a hidden event,
            // which must pause once, and the shown event of a newly opened window must not resume
            // an app that was never paused.
            if ((away && !_paused) || (back && _paused)) {
                _paused = away;
                world.ApplicationPaused.Raise(away);
            }
            if (kind == SDL_WINDOWEVENT_MOVED || kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
                NoteWindowed();
            }
            break;
        }
        case SDL_KEYDOWN:
            if (const SDL_Keycode code = event.key.keysym.sym;
                code == SDLK_F11 || (code == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0)) {
                // The switch is the window's own: the game never sees these keys.
                if (!event.key.repeat) {
                    ToggleFullscreen();
                }
            } else if (auto key = ToKey(event.key.keysym.sym); key && !event.key.repeat) {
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
            // The precise value keeps the fractions of a notch that smooth wheels and touchpads
            // send; the whole count serves when it is zero. A flipped direction is negated so that
            // scrolling has one sign convention for the game.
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

void WindowPlatform::SetIcon(const std::vector<std::uint8_t>& image)
{
    // The stream reads the caller's bytes in place, so they must last until the image is decoded.
    // The 1 makes IMG_Load_RW close the stream, on failure too. A bad icon is only logged and the
    // window keeps the one it had.
    SDL_RWops* stream = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
    SDL_Surface* icon = IMG_Load_RW(stream, 1);
    if (!icon) {
        spdlog::warn("window icon: {}", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(_window, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
}

void WindowPlatform::ToggleFullscreen()
{
    // The desktop fullscreen flag contains the plain fullscreen bit, so the test is true in either
    // mode.
    const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowPlatform::NoteWindowed()
{
    // Going fullscreen, maximising and minimising also send move and size events. Recording those
    // bounds would lose the size to return to, so the earlier values stand.
    constexpr Uint32 notWindowed
        = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
    if ((SDL_GetWindowFlags(_window) & notWindowed) != 0) {
        return;
    }
    SDL_GetWindowPosition(_window, &_windowedX, &_windowedY);
    SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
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
    if (_pacedByHand && _lastPresent != 0) {
        const std::uint64_t frequency = SDL_GetPerformanceFrequency();
        // With a counter of 10,000,000 a second a frame lasts 166,666 counts. If 60,000 have
        // passed since the last present, 106,666 remain, and the wait is 10 ms. The division
        // rounds down, so the wait asked for never exceeds the time left; a late frame is not
        // delayed at all.
        const std::uint64_t due = _lastPresent + frequency / DisplayRate;
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now < due) {
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
        }
    }
    SDL_RenderPresent(_renderer);
    // Read after the present, so the next frame's due time counts from when this one was handed
    // over and a late frame does not make later ones hurry.
    _lastPresent = SDL_GetPerformanceCounter();
}

} // namespace Engine

#include "engine/platform/sdl/SdlLibrary.h"

#include "engine/core/Fatal.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace Engine {

namespace {

constexpr const char* NoDisplay
    = "cannot open a window: no display found (set DISPLAY, or run with --headless or --screenshot)";

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Without a display SDL would try every driver, print the complaints of some, and
// settle on one without a screen: the game would then run unseen at full speed. A
// driver named in SDL_VIDEODRIVER (the tests name "offscreen") is always tried.
void RequireDisplayBeforeStart()
{
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER")) {
        Fatal(std::string(NoDisplay));
    }
}

void RequireDisplayAfterStart()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool screenless = driver == "offscreen" || driver == "dummy";
    if (screenless && !IsSet("SDL_VIDEODRIVER")) {
        SDL_Quit();
        Fatal(std::string(NoDisplay));
    }
}

} // namespace

SdlLibrary::SdlLibrary(bool video)
{
    if (video) {
        RequireDisplayBeforeStart();
    }
    if (SDL_Init(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) {
        Fatal("cannot start SDL: {}", SDL_GetError());
    }
    if (video) {
        RequireDisplayAfterStart();
    }
    const int imageFlags = IMG_INIT_PNG;
    if ((IMG_Init(imageFlags) & imageFlags) != imageFlags) {
        Fatal("cannot start SDL_image: {}", IMG_GetError());
    }
    if (TTF_Init() != 0) {
        Fatal("cannot start SDL_ttf: {}", TTF_GetError());
    }
}

SdlLibrary::~SdlLibrary()
{
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

} // namespace Engine

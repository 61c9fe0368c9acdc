#include "engine/platform/sdl/SdlLibrary.h"

#include "engine/core/Fatal.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Engine {

SdlLibrary::SdlLibrary(bool video)
{
    if (SDL_Init(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) {
        Fatal("cannot start SDL: {}", SDL_GetError());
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

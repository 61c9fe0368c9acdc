/*
 * Gives SDL textures and surfaces a single owner that frees them with SDL's own calls; textures
 * must go before their renderer.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace Engine {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

} // namespace Engine

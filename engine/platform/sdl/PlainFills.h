#pragma once

#include "engine/platform/sdl/LruCache.h"
#include "engine/platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <cstdint>

namespace Engine {

// Boxes of one plain colour. The software renderer blends a filled rectangle pixel by
// pixel at a few times the cost of copying a texture without an alpha channel under a
// constant alpha, so each colour is kept as such a texture, grown to the largest box
// asked for, and a box copies its corner unscaled.
class PlainFills {
public:
    explicit PlainFills(SDL_Renderer* renderer, std::size_t colours = 32)
        : _renderer(renderer)
        , _textures(colours)
    {
    }

    // Fills `box` with `colour`, blended by its alpha, on the whole pixels a filled
    // rectangle covers.
    void Fill(const SDL_FRect& box, SDL_Color colour);

private:
    struct Swatch {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    SDL_Renderer* _renderer;
    LruCache<std::uint32_t, Swatch> _textures; // by 0xRRGGBB
};

} // namespace Engine

#pragma once

#include "engine/core/Color.h"
#include "engine/platform/sdl/SdlHandles.h"

#include <SDL.h>

namespace Engine {

// Copies of turned sprites for the software renderer. It fills a turned quad pixel by
// pixel through its general triangle code, several times dearer than an upright copy;
// here the turn is made by hand (nearest pixel, as the quad samples) into a scratch
// texture, and that is copied upright. The scratch texture is written again for each
// copy: SDL finishes the copies that read it before it can be locked again.
class TurnedCopy {
public:
    // The largest turned sprite, in pixels a side, made by hand; larger ones are the
    // caller's to draw as a quad.
    static constexpr int Largest = 512;

    explicit TurnedCopy(SDL_Renderer* renderer);

    // `upright` (32-bit ARGB, the scratch texture's layout) turned by `degrees` clockwise on screen about its centre,
    // drawn centred on `centre`, modulated by `colour`, with `blend`. False when it is
    // larger than Largest or the scratch texture cannot be had: nothing is drawn then.
    bool Draw(const SDL_Surface& upright, SDL_FPoint centre, double degrees, const Color& colour, SDL_BlendMode blend);

private:
    SDL_Renderer* _renderer;
    TexturePtr _scratch;
    bool _failed = false;
};

} // namespace Engine

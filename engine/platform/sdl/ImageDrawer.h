#pragma once

#include "engine/core/Color.h"
#include "engine/platform/sdl/PlainFills.h"
#include "engine/ui/Rect.h"

#include <SDL.h>

#include <vector>

namespace Engine {

class SpriteCache;
struct SpriteTexture;

namespace UI {
class Image;
}

// Draws UI images: sprite or plain colour, preserved aspect, the three fill methods,
// grey scale and the shine band.
class ImageDrawer {
public:
    ImageDrawer(SDL_Renderer* renderer, SpriteCache& sprites)
        : _renderer(renderer)
        , _sprites(sprites)
        , _fills(renderer)
    {
    }

    // `box` in screen pixels (Min the top-left corner); `colour` the final colour.
    void Draw(const UI::Image& image, UI::Rect box, Color colour);

    // The box a sprite of `natural` pixels fills inside `box` keeping its aspect.
    static UI::Rect FitAspect(UI::Rect box, SDL_Point natural);

private:
    // `texture` null draws the box in the plain colour.
    void DrawFilled(const UI::Image& image, UI::Rect box, const SpriteTexture* texture, Color colour);
    void DrawRadial(UI::Rect box, float amount, SDL_Texture* texture, Color colour);
    void DrawShine(const UI::Image& image, UI::Rect box, const SpriteTexture& silhouette, float alpha);

    SDL_Renderer* _renderer;
    SpriteCache& _sprites;
    PlainFills _fills;
    std::vector<SDL_Vertex> _vertices;
};

} // namespace Engine

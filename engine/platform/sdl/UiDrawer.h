#pragma once

#include "engine/platform/sdl/ImageDrawer.h"
#include "engine/platform/sdl/TextDrawer.h"

namespace Engine {

class World;

// Draws every shown UI graphic of the world, back to front as the event system
// orders them, clipped by the masks above each.
class UiDrawer {
public:
    UiDrawer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts)
        : _renderer(renderer)
        , _images(renderer, sprites)
        , _texts(renderer, texts)
    {
    }

    // Returns how many graphics were drawn.
    int Draw(World& world, Vec2 screenSize);

private:
    SDL_Renderer* _renderer;
    ImageDrawer _images;
    TextDrawer _texts;
};

} // namespace Engine

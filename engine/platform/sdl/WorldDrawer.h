#pragma once

#include "engine/core/Vec2.h"

struct SDL_Renderer;

namespace Engine {

class Camera;
class SpriteCache;
class World;

// Draws the world's sprites back to front through an orthographic camera.
class WorldDrawer {
public:
    WorldDrawer(SDL_Renderer* renderer, SpriteCache& sprites)
        : _renderer(renderer)
        , _sprites(sprites)
    {
    }

    // Returns how many sprites were drawn (those on screen).
    int Draw(World& world, const Camera& camera, Vec2 screenSize);

private:
    SDL_Renderer* _renderer;
    SpriteCache& _sprites;
};

} // namespace Engine

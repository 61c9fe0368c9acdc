#pragma once

#include "engine/core/Vec2.h"

struct SDL_Renderer;

namespace Engine {

class Camera;
class SpriteCache;
class TextCache;
class World;

// Draws the world's sprites and texts through an orthographic camera.
class WorldDrawer {
public:
    WorldDrawer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts)
        : _renderer(renderer)
        , _sprites(sprites)
        , _texts(texts)
    {
    }

    // Sprites back to front, then world texts on top. Returns how many sprites and
    // texts were drawn (those on screen).
    int Draw(World& world, const Camera& camera, Vec2 screenSize);

private:
    int DrawTexts(World& world, const Camera& camera, Vec2 screenSize);

    SDL_Renderer* _renderer;
    SpriteCache& _sprites;
    TextCache& _texts;
};

} // namespace Engine

#pragma once

#include "engine/core/Vec2.h"
#include "engine/platform/sdl/BackdropCache.h"
#include "engine/platform/sdl/TurnedCopy.h"

#include <optional>
#include <vector>

namespace Engine {

class Camera;
class SpriteCache;
class SpriteRenderer;
class TextCache;
class World;

// Draws the world's sprites and texts through an orthographic camera.
class WorldDrawer {
public:
    WorldDrawer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts);

    // Clears the screen to the renderer's draw colour and draws the sprites back to
    // front, then world texts on top. Returns how many sprites and texts were drawn
    // (those on screen).
    int Draw(World& world, const Camera& camera, Vec2 screenSize);

private:
    using Placement = SpritePlacement;

    // Where the sprite lands on the screen; none when it cannot be seen.
    std::optional<Placement> Place(const SpriteRenderer& sprite, const Camera& camera, Vec2 screenSize);
    void DrawPlaced(const Placement& placed);
    int DrawTexts(World& world, const Camera& camera, Vec2 screenSize);

    // Drawn by hand when the renderer is the software one, which turns a quad slowly.
    bool DrawTurned(const SpriteRenderer& sprite, SDL_FPoint pixels, SDL_FPoint centre, double degrees, bool mirrored);

    SDL_Renderer* _renderer;
    SpriteCache& _sprites;
    TextCache& _texts;
    std::optional<TurnedCopy> _turned; // with the software renderer only
    std::optional<BackdropCache> _backdrop; // likewise
    std::vector<Placement> _placed; // this frame's backdrop
};

} // namespace Engine

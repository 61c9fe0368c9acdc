#pragma once

#include "engine/core/Vec2.h"

struct SDL_Renderer;

namespace Engine {

class Camera;
class World;

// Draws the world's box colliders as outlines through a camera when the world's
// ColliderOutlines switch is on: triggers in yellow, plain bodies in cyan.
class ColliderOutlineDrawer {
public:
    explicit ColliderOutlineDrawer(SDL_Renderer* renderer)
        : _renderer(renderer)
    {
    }

    // Returns how many outlines were drawn (0 while the switch is off).
    int Draw(World& world, const Camera& camera, Vec2 screenSize);

private:
    SDL_Renderer* _renderer;
};

} // namespace Engine

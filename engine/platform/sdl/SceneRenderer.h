#pragma once

struct SDL_Renderer;

namespace Engine {

class World;

// Draws what the world's tree holds onto an SDL renderer: the same code serves the
// window and offscreen captures.
class SceneRenderer {
public:
    void Draw(SDL_Renderer* renderer, World& world);
};

} // namespace Engine

#pragma once

#include "engine/core/Vec2.h"

#include <memory>

struct SDL_Renderer;

namespace Engine {

class World;
class FontLibrary;
class SpriteCache;
class TextCache;

struct DrawStats {
    int sprites = 0;
    int widgets = 0;
};

// Draws what the world's tree holds onto one SDL renderer: the world's sprites
// through the main camera, then the UI canvases on top. The same code serves the
// window and offscreen captures. Textures are cached for the renderer, so this
// object must go before the renderer does.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    DrawStats Draw(World& world);

    SDL_Renderer* GetRenderer() const { return _renderer; }
    Vec2 ScreenSize() const;

private:
    struct Caches;

    Caches& CachesFor(World& world);

    SDL_Renderer* _renderer;
    std::unique_ptr<Caches> _caches;
};

} // namespace Engine

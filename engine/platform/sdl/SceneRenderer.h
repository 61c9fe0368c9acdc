#pragma once

#include "engine/core/Vec2.h"

#include <filesystem>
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
//
// With a warm list file, the textures the last run made first are prepared on other
// threads as soon as a world is drawn, and the list is rewritten once this run's start
// is over (or when this object goes before that).
class SceneRenderer {
public:
    // After this many draws, the start is over: what was prepared and never drawn is
    // freed, and the warm list rewritten.
    static constexpr int StartDraws = 300;

    explicit SceneRenderer(SDL_Renderer* renderer, std::filesystem::path warmList = {});
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    DrawStats Draw(World& world);

    SDL_Renderer* GetRenderer() const { return _renderer; }
    Vec2 ScreenSize() const;

private:
    struct Caches;

    Caches& CachesFor(World& world);
    void EndStart();

    SDL_Renderer* _renderer;
    std::filesystem::path _warmList;
    std::unique_ptr<Caches> _caches;
};

} // namespace Engine

/*
 * Draws one frame of a world: it finds or builds the caches for that world, draws the sprites
 * through the main camera, then collider outlines, then the UI over both. The caches belong to one
 * world at a time and are rebuilt when another is drawn. A draw counter inside them decides when
 * the start is over, at which point leftover prepared sprites are freed and the warm list is
 * written.
 */
#include "engine/platform/sdl/SceneRenderer.h"

#include "engine/core/World.h"
#include "engine/platform/sdl/ColliderOutlineDrawer.h"
#include "engine/platform/sdl/ColourBytes.h"
#include "engine/platform/sdl/FontLibrary.h"
#include "engine/platform/sdl/SpriteCache.h"
#include "engine/platform/sdl/SpriteWarmList.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/platform/sdl/UiDrawer.h"
#include "engine/platform/sdl/WorldDrawer.h"
#include "engine/render/Camera.h"

#include <SDL.h>

namespace Engine {

// Everything cached for one world on this renderer. The font is chosen when a world
// is first drawn and kept for the run.
struct SceneRenderer::Caches {
    // Members are built in the order declared below, so the sprites, fonts and texts exist before
    // the drawers that take them, and are destroyed after those drawers.
    Caches(SDL_Renderer* renderer, World& world)
        : owner(&world)
        , sprites(renderer, world.GetResources())
        , fonts(FontLibrary::Choose(world.GetPreferences(), world.GetSettings().dataRoots))
        , texts(renderer, fonts)
        , worldDrawer(renderer, sprites, texts)
        , uiDrawer(renderer, sprites, texts)
    {
    }

    World* owner;
    int draws = 0;
    SpriteCache sprites;
    FontLibrary fonts;
    TextCache texts;
    WorldDrawer worldDrawer;
    UiDrawer uiDrawer;
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::filesystem::path warmList)
    : _renderer(renderer)
    , _warmList(std::move(warmList))
{
}

SceneRenderer::~SceneRenderer()
{
    EndStart();
}

SceneRenderer::Caches& SceneRenderer::CachesFor(World& world)
{
    if (!_caches || _caches->owner != &world) {
        // The old world's list is read from its sprite cache, so this must precede the reset.
        EndStart();
        // Frees the old textures before the new caches are built; assignment alone would hold both
        // at once.
        _caches.reset();
        _caches = std::make_unique<Caches>(_renderer, world);
        if (!_warmList.empty()) {
            _caches->sprites.Prepare(SpriteWarmList::Read(_warmList));
        }
    }
    return *_caches;
}

void SceneRenderer::EndStart()
{
    // The counter doubles as a done mark. The 300th draw arrives here with 300, passes and leaves
    // 301, so a later call from the destructor returns at once. An object destroyed after 120
    // draws still passes and writes its list.
    if (!_caches || _caches->draws > StartDraws) {
        return;
    }
    _caches->draws = StartDraws + 1;
    _caches->sprites.DropPrepared();
    if (!_warmList.empty()) {
        SpriteWarmList::Write(_warmList, _caches->sprites.FirstMade());
    }
}

Vec2 SceneRenderer::ScreenSize() const
{
    int width = 0;
    int height = 0;
    // Asked anew for each draw, so a resized output takes effect on the next frame.
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return { static_cast<float>(width), static_cast<float>(height) };
}

DrawStats SceneRenderer::Draw(World& world)
{
    Caches& caches = CachesFor(world);
    // Ends the start before this frame is drawn, so textures first made in it are not in the list.
    if (++caches.draws == StartDraws) {
        EndStart();
    }
    const Vec2 screen = ScreenSize();
    DrawStats stats;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    if (const Camera* camera = Camera::Main(world)) {
        const Color& background = camera->Background;
        // The world drawer clears to it: a backdrop it keeps covers the screen anyway.
        SDL_SetRenderDrawColor(
            _renderer, ChannelByte(background.r), ChannelByte(background.g), ChannelByte(background.b), 255);
        stats.sprites = caches.worldDrawer.Draw(world, *camera, screen);
        ColliderOutlineDrawer(_renderer).Draw(world, *camera, screen);
    } else {
        // Without a camera the screen is still cleared, to a fixed colour, and the UI is drawn
        // over it.
        SDL_SetRenderDrawColor(_renderer, 24, 28, 44, 255);
        SDL_RenderClear(_renderer);
    }
    stats.widgets = caches.uiDrawer.Draw(world, screen);
    return stats;
}

} // namespace Engine

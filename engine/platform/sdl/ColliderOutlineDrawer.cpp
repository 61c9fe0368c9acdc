/*
 * Maps each collected box through the camera to a screen rectangle, skips those wholly off screen
 * and draws the rest as two nested outlines. It changes the renderer's blend mode and draw colour,
 * and after a pass with the switch on it leaves blending at NONE.
 */
#include "engine/platform/sdl/ColliderOutlineDrawer.h"

#include "engine/core/World.h"
#include "engine/physics/ColliderOutlines.h"
#include "engine/render/Camera.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

int ColliderOutlineDrawer::Draw(World& world, const Camera& camera, Vec2 screenSize)
{
    const ColliderOutlines& outlines = world.GetSystem<ColliderOutlines>();
    if (!outlines.Shown) {
        return 0;
    }
    int drawn = 0;
    // The outline colours have alpha 230, which takes effect only with blending on.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const ColliderOutlines::Outline& outline : outlines.Collect()) {
        // World y runs up and screen y down: the top-left corner comes from MinX, MaxY.
        const Vec2 topLeft = camera.WorldToScreen({ outline.Box.MinX, outline.Box.MaxY }, screenSize);
        const Vec2 bottomRight = camera.WorldToScreen({ outline.Box.MaxX, outline.Box.MinY }, screenSize);
        // Taking the minimum and the absolute difference keeps the size positive whichever way the
        // corners fall, and a box under one pixel still gets one.
        const SDL_FRect rect { std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
            std::max(1.0f, std::abs(bottomRight.x - topLeft.x)), std::max(1.0f, std::abs(bottomRight.y - topLeft.y)) };
        if (rect.x > screenSize.x || rect.y > screenSize.y || rect.x + rect.w < 0.0f || rect.y + rect.h < 0.0f) {
            continue;
        }
        if (outline.Trigger) {
            SDL_SetRenderDrawColor(_renderer, 255, 221, 64, 230);
        } else {
            SDL_SetRenderDrawColor(_renderer, 64, 224, 255, 230);
        }
        SDL_RenderDrawRectF(_renderer, &rect);
        // A second, inner line keeps thin boxes visible on the software renderer.
        const SDL_FRect inner { rect.x + 1.0f, rect.y + 1.0f, std::max(1.0f, rect.w - 2.0f),
            std::max(1.0f, rect.h - 2.0f) };
        // An outline at x = 5 and 10 wide gets an inner one at x = 6 and 8 wide.
        SDL_RenderDrawRectF(_renderer, &inner);
        ++drawn;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    return drawn;
}

} // namespace Engine

#include "engine/platform/sdl/WorldDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/sdl/ColourBytes.h"
#include "engine/platform/sdl/SpriteCache.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSorting.h"

#include <SDL.h>

#include <cmath>

namespace Engine {

namespace {

// Whether a rectangle of half-diagonal `radius` around `centre` can touch the screen,
// whatever its rotation.
bool MayBeVisible(Vec2 centre, float radius, Vec2 screenSize)
{
    return centre.x + radius >= 0.0f && centre.y + radius >= 0.0f && centre.x - radius <= screenSize.x
        && centre.y - radius <= screenSize.y;
}

} // namespace

int WorldDrawer::Draw(World& world, const Camera& camera, Vec2 screenSize)
{
    const float pixelsPerUnit = camera.PixelsPerUnit(screenSize.y);
    int drawn = 0;
    for (SpriteRenderer* sprite : SortedSprites(world)) {
        const Transform& transform = sprite->GetTransform();
        const Vec2 scale = transform.GetLossyScale();
        const SDL_Point natural = _sprites.NaturalSize(sprite->Sprite);
        const Vec2 size = sprite->WorldSize({static_cast<float>(natural.x), static_cast<float>(natural.y)});
        const float width = std::abs(size.x * scale.x) * pixelsPerUnit;
        const float height = std::abs(size.y * scale.y) * pixelsPerUnit;
        const Vec2 centre = camera.WorldToScreen(transform.GetPosition(), screenSize);
        if (width < 0.5f || height < 0.5f || sprite->Tint.a <= 0.0f
            || !MayBeVisible(centre, 0.5f * std::hypot(width, height), screenSize)) {
            continue;
        }
        const SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
        // A negative scale mirrors the sprite like a flip does; two mirrors cancel.
        const bool flipX = sprite->FlipX != (scale.x < 0.0f);
        const bool flipY = sprite->FlipY != (scale.y < 0.0f);
        const auto flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
        // World rotation is counter-clockwise with y up; SDL turns clockwise with y down.
        const double angle = -transform.GetRotation();

        const SpriteTexture image = _sprites.Get(sprite->Sprite, height);
        const Color& tint = sprite->Tint;
        Modulate(image.texture, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderCopyExF(_renderer, image.texture, nullptr, &target, angle, nullptr, flip);

        const Color& added = sprite->AddedTint;
        if (added.r > 0.0f || added.g > 0.0f || added.b > 0.0f) {
            const SpriteTexture silhouette = _sprites.Get(sprite->Sprite, height, SpriteVariant::Silhouette);
            SDL_SetTextureBlendMode(silhouette.texture, SDL_BLENDMODE_ADD);
            Modulate(silhouette.texture, added.r, added.g, added.b, tint.a);
            SDL_RenderCopyExF(_renderer, silhouette.texture, nullptr, &target, angle, nullptr, flip);
        }
        ++drawn;
    }
    return drawn;
}

} // namespace Engine

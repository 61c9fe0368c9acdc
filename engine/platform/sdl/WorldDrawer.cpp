#include "engine/platform/sdl/WorldDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/sdl/ColourBytes.h"
#include "engine/platform/sdl/SpriteCache.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSorting.h"
#include "engine/render/WorldText.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace Engine {

namespace {

// A copy of `texture` into `target`, turned by `degrees` (clockwise on screen) about
// its centre and mirrored by `flip`, modulated by `colour`. Plain copies take the plain
// call; turned or mirrored ones go as a textured quad, because the software renderer
// would make a rotated temporary surface for every such copy.
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& target, double degrees, SDL_RendererFlip flip,
    const Color& colour)
{
    if (degrees == 0.0 && flip == SDL_FLIP_NONE) {
        Modulate(texture, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderCopyF(renderer, texture, nullptr, &target);
        return;
    }
    Modulate(texture, 1.0f, 1.0f, 1.0f, 1.0f);
    const float radians = static_cast<float>(degrees * std::numbers::pi / 180.0);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const SDL_FPoint centre { target.x + target.w * 0.5f, target.y + target.h * 0.5f };
    const SDL_Color tint { ChannelByte(colour.r), ChannelByte(colour.g), ChannelByte(colour.b), ChannelByte(colour.a) };
    const float u0 = (flip & SDL_FLIP_HORIZONTAL) ? 1.0f : 0.0f;
    const float v0 = (flip & SDL_FLIP_VERTICAL) ? 1.0f : 0.0f;
    auto corner = [&](float sx, float sy) {
        // sx, sy: -1 or 1, the corner's side of the centre before turning.
        const float dx = sx * target.w * 0.5f;
        const float dy = sy * target.h * 0.5f;
        const SDL_FPoint at { centre.x + dx * cosine - dy * sine, centre.y + dx * sine + dy * cosine };
        const SDL_FPoint uv { sx < 0.0f ? u0 : 1.0f - u0, sy < 0.0f ? v0 : 1.0f - v0 };
        return SDL_Vertex { at, tint, uv };
    };
    const std::array<SDL_Vertex, 4> quad { corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1) };
    constexpr std::array<int, 6> triangles { 0, 1, 2, 0, 2, 3 };
    SDL_RenderGeometry(renderer, texture, quad.data(), 4, triangles.data(), 6);
}

// Whether a rectangle of `width` and `height` around `centre` can touch the screen:
// upright, by its own extent; turned, by its half-diagonal, whatever the turn. A wide
// filler far off the screen is so never rasterised.
bool MayBeVisible(Vec2 centre, float width, float height, bool upright, Vec2 screenSize)
{
    const float radiusX = upright ? 0.5f * width : 0.5f * std::hypot(width, height);
    const float radiusY = upright ? 0.5f * height : radiusX;
    return centre.x + radiusX >= 0.0f && centre.y + radiusY >= 0.0f && centre.x - radiusX <= screenSize.x
        && centre.y - radiusY <= screenSize.y;
}

bool HasFlash(const Color& added)
{
    return added.r > 0.0f || added.g > 0.0f || added.b > 0.0f;
}

// A sprite under no colour tint whose flash, if any, is one grey has its flash and
// alpha baked into its texture, and is copied once and unmodulated; any other is
// copied modulated by its tint, a flash added over it as a silhouette.
std::optional<SpriteTone> BakedTone(const SpriteRenderer& sprite)
{
    const Color& tint = sprite.Tint;
    const Color& added = sprite.AddedTint;
    if (tint.r < 1.0f || tint.g < 1.0f || tint.b < 1.0f || added.r != added.g || added.g != added.b) {
        return std::nullopt;
    }
    return SpriteTone::Of(added.r, tint.a);
}

} // namespace

WorldDrawer::WorldDrawer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts)
    : _renderer(renderer)
    , _sprites(sprites)
    , _texts(texts)
{
    SDL_RendererInfo info {};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        _turned.emplace(renderer);
        _backdrop.emplace(renderer);
    }
}

bool WorldDrawer::DrawTurned(
    const SpriteRenderer& sprite, SDL_FPoint pixels, SDL_FPoint centre, double degrees, bool mirrored)
{
    const std::optional<SpriteTone> tone = BakedTone(sprite);
    const SDL_Surface* upright = _sprites.Pixels(sprite.Sprite, pixels,
        mirrored ? SpriteVariant::Mirrored : SpriteVariant::Normal, tone.value_or(SpriteTone {}));
    if (upright == nullptr
        || !_turned->Draw(*upright, centre, degrees, tone ? Color::White() : sprite.Tint, SDL_BLENDMODE_BLEND)) {
        return false;
    }
    const Color& added = sprite.AddedTint;
    if (!tone && HasFlash(added)) {
        const SDL_Surface* silhouette = _sprites.Pixels(
            sprite.Sprite, pixels, mirrored ? SpriteVariant::MirroredSilhouette : SpriteVariant::Silhouette);
        _turned->Draw(*silhouette, centre, degrees, added.WithAlpha(sprite.Tint.a), SDL_BLENDMODE_ADD);
    }
    return true;
}

std::optional<WorldDrawer::Placement> WorldDrawer::Place(
    const SpriteRenderer& sprite, const Camera& camera, Vec2 screenSize)
{
    const float pixelsPerUnit = camera.PixelsPerUnit(screenSize.y);
    const Transform& transform = sprite.GetTransform();
    const Vec2 scale = transform.GetLossyScale();
    const SDL_Point natural = _sprites.NaturalSize(sprite.Sprite);
    const Vec2 size = sprite.WorldSize({ static_cast<float>(natural.x), static_cast<float>(natural.y) });
    const float width = std::abs(size.x * scale.x) * pixelsPerUnit;
    const float height = std::abs(size.y * scale.y) * pixelsPerUnit;
    const Vec2 centre = camera.WorldToScreen(transform.GetPosition(), screenSize);
    if (width < 0.5f || height < 0.5f || sprite.Tint.a <= 0.0f
        || !MayBeVisible(centre, width, height, transform.GetRotation() == 0.0, screenSize)) {
        return std::nullopt;
    }
    // A negative scale mirrors the sprite like a flip does; two mirrors cancel.
    const bool flipX = sprite.FlipX != (scale.x < 0.0f);
    const bool flipY = sprite.FlipY != (scale.y < 0.0f);
    // World rotation is counter-clockwise with y up; SDL turns clockwise with y down.
    // Under a mirror a turn runs the other way (a part swung forward on a unit that
    // faces left swings to the left).
    const bool mirrored = (scale.x < 0.0f) != (scale.y < 0.0f);
    return Placement { &sprite, { centre.x - width * 0.5f, centre.y - height * 0.5f, width, height },
        mirrored ? transform.GetRotation() : -transform.GetRotation(),
        static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0)) };
}

void WorldDrawer::DrawPlaced(const Placement& placed)
{
    const SpriteRenderer& sprite = *placed.Sprite;
    const SDL_FRect& target = placed.Target;
    const SDL_FPoint pixels { target.w, target.h };
    const double angle = placed.Angle;
    const SDL_RendererFlip flip = placed.Flip;
    // Turned and not mirrored top to bottom: the software renderer takes the turn by hand.
    if (_turned && angle != 0.0 && (flip & SDL_FLIP_VERTICAL) == 0
        && DrawTurned(sprite, pixels, { target.x + target.w * 0.5f, target.y + target.h * 0.5f }, angle,
            flip == SDL_FLIP_HORIZONTAL)) {
        return;
    }
    // Upright and mirrored left to right only (a unit facing left): its own mirrored
    // texture, copied like an upright sprite, is far cheaper than a mirrored quad.
    const bool mirrorOnly = angle == 0.0 && flip == SDL_FLIP_HORIZONTAL;
    const std::optional<SpriteTone> tone = BakedTone(sprite);
    const SpriteTexture image = _sprites.Get(sprite.Sprite, pixels,
        mirrorOnly ? SpriteVariant::Mirrored : SpriteVariant::Normal, tone.value_or(SpriteTone {}));
    const SDL_FRect snapped = SnapToTexture(target, image);
    const SDL_RendererFlip drawnFlip = mirrorOnly ? SDL_FLIP_NONE : flip;
    const Color tint = tone ? Color::White() : sprite.Tint;
    // An opaque layer (a sky, a ground) at full alpha is copied, not blended: the
    // software renderer's blend is the dearest thing a full-screen layer costs.
    const bool copyOnly = image.opaque && tint.a >= 1.0f;
    if (copyOnly) {
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_NONE);
    }
    Copy(_renderer, image.texture, snapped, angle, drawnFlip, tint);
    if (copyOnly) {
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    }

    const Color& added = sprite.AddedTint;
    if (!tone && HasFlash(added)) {
        const SpriteTexture silhouette = _sprites.Get(
            sprite.Sprite, pixels, mirrorOnly ? SpriteVariant::MirroredSilhouette : SpriteVariant::Silhouette);
        Copy(_renderer, silhouette.texture, snapped, angle, drawnFlip, added.WithAlpha(tint.a));
    }
}

int WorldDrawer::Draw(World& world, const Camera& camera, Vec2 screenSize)
{
    const std::vector<SpriteRenderer*> sorted = SortedSprites(world);
    // The backdrop, the sprites on sorting layers below the lane's, comes first.
    const auto backdropEnd = std::ranges::find_if(sorted, [](const SpriteRenderer* s) { return s->SortingLayer >= 0; });
    int drawn = 0;
    _placed.clear();
    for (auto it = sorted.begin(); it != backdropEnd; ++it) {
        if (const std::optional<Placement> placed = Place(**it, camera, screenSize)) {
            _placed.push_back(*placed);
        }
    }
    const auto drawBackdrop = [this] {
        SDL_RenderClear(_renderer);
        for (const Placement& placed : _placed) {
            DrawPlaced(placed);
        }
    };
    if (_backdrop) {
        _backdrop->Draw(_placed, screenSize, drawBackdrop);
    } else {
        drawBackdrop();
    }
    drawn += static_cast<int>(_placed.size());
    for (auto it = backdropEnd; it != sorted.end(); ++it) {
        if (const std::optional<Placement> placed = Place(**it, camera, screenSize)) {
            DrawPlaced(*placed);
            ++drawn;
        }
    }
    return drawn + DrawTexts(world, camera, screenSize);
}

int WorldDrawer::DrawTexts(World& world, const Camera& camera, Vec2 screenSize)
{
    const float pixelsPerUnit = camera.PixelsPerUnit(screenSize.y);
    int drawn = 0;
    for (const WorldText* text : WorldText::Collect(world)) {
        const int pixelSize
            = static_cast<int>(std::lround(text->Height * text->GetTransform().GetLossyScale().y * pixelsPerUnit));
        if (pixelSize < 4 || text->Colour.a <= 0.0f) {
            continue;
        }
        const Vec2 centre = camera.WorldToScreen(text->GetTransform().GetPosition(), screenSize);
        auto copy = [&](const Color& colour, float offset) {
            const SDL_Color opaque { ChannelByte(colour.r), ChannelByte(colour.g), ChannelByte(colour.b), 255 };
            const TextTexture image = _texts.Get(text->Text, pixelSize, opaque);
            if (!image.texture) {
                return false;
            }
            const SDL_FRect target { std::round(centre.x - image.width * 0.5f) + offset,
                std::round(centre.y - image.height * 0.5f) + offset, static_cast<float>(image.width),
                static_cast<float>(image.height) };
            if (!MayBeVisible(centre, target.w, target.h, false, screenSize)) {
                return false;
            }
            SDL_SetTextureAlphaMod(image.texture, ChannelByte(colour.a));
            SDL_RenderCopyF(_renderer, image.texture, nullptr, &target);
            return true;
        };
        if (text->Shadow.a > 0.0f) {
            copy(text->Shadow.WithAlpha(text->Shadow.a * text->Colour.a), 1.0f);
        }
        drawn += copy(text->Colour, 0.0f) ? 1 : 0;
    }
    return drawn;
}

} // namespace Engine

/*
 * Turns a UI image into at most three layers: the coloured sprite, its grey copy and a moving
 * shine band. Draw fits the box and picks the texture variants, DrawFilled cuts box and texture to
 * the fill amount, and a partial radial fill goes on to DrawRadial as a triangle fan. An image
 * without a sprite takes the same fill path with a null texture and gets no shine.
 */
#include "engine/platform/sdl/ImageDrawer.h"

#include "engine/platform/sdl/ColourBytes.h"
#include "engine/platform/sdl/SpriteCache.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float ShineWidth = 0.22f; // of the image's width
constexpr float ShineStrength = 0.45f;

Color Desaturated(Color colour, float amount)
{
    // The weights add up to 1, so white stays white; pure red at amount 1 becomes 0.299 in all
    // three channels.
    const float grey = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    auto mix = [&](float channel) { return channel + (grey - channel) * amount; };
    return { mix(colour.r), mix(colour.g), mix(colour.b), colour.a };
}

SDL_FRect ToFRect(UI::Rect rect)
{
    return { rect.Min.x, rect.Min.y, rect.Width(), rect.Height() };
}

// A point on the edge of the square [-1, 1]^2 at `turn` of a clockwise turn from
// twelve o'clock (y up).
SDL_FPoint SquareEdge(float turn)
{
    const float angle = turn * 2.0f * std::numbers::pi_v<float>;
    const float x = std::sin(angle);
    const float y = std::cos(angle);
    // Dividing by the larger coordinate pushes the circle point out to the square: a turn of 0.125
    // gives about (0.707, 0.707), which becomes the corner (1, 1).
    const float reach = std::max(std::abs(x), std::abs(y));
    return { x / reach, y / reach };
}

} // namespace

UI::Rect ImageDrawer::FitAspect(UI::Rect box, SDL_Point natural)
{
    if (natural.x <= 0 || natural.y <= 0 || box.Width() <= 0.0f || box.Height() <= 0.0f) {
        return box;
    }
    const float aspect = static_cast<float>(natural.x) / static_cast<float>(natural.y);
    Vec2 size = box.Size();
    // A square sprite in a 200 by 100 box has aspect 1 against 2, so the width shrinks to 100 and
    // 50 pixels stay free on either side.
    if (size.x / size.y > aspect) {
        size.x = size.y * aspect;
    } else {
        size.y = size.x / aspect;
    }
    const Vec2 centre = box.Center();
    return { centre - size * 0.5f, centre + size * 0.5f };
}

void ImageDrawer::Draw(const UI::Image& image, UI::Rect box, Color colour)
{
    if (image.FillAmount <= 0.0f || colour.a <= 0.0f || box.Width() <= 0.0f || box.Height() <= 0.0f) {
        return;
    }
    const float grey = std::clamp(image.GreyScale, 0.0f, 1.0f);
    if (image.Sprite.empty()) {
        DrawFilled(image, box, nullptr, Desaturated(colour, grey));
        return;
    }
    if (image.PreserveAspect) {
        box = FitAspect(box, _sprites.NaturalSize(image.Sprite));
    }
    // Taken after the aspect fit, so the cache is asked for the size that is really drawn.
    const SDL_FPoint pixels { box.Width(), box.Height() };
    // Mostly grey: the grey copy alone; partly grey: the grey copy over the colour one.
    if (grey < 0.999f) {
        const SpriteTexture texture = _sprites.Get(image.Sprite, pixels);
        DrawFilled(image, box, &texture, colour);
    }
    if (grey > 0.001f) {
        // At grey 0.3 the copy is laid over the full-colour sprite with 0.3 of its alpha, so an
        // opaque pixel ends up 0.7 colour and 0.3 grey.
        const float alpha = grey < 0.999f ? grey : 1.0f;
        const SpriteTexture texture = _sprites.Get(image.Sprite, pixels, SpriteVariant::Grey);
        DrawFilled(image, box, &texture, colour.WithAlpha(colour.a * alpha));
    }
    if (image.ShineOn) {
        DrawShine(image, box, _sprites.Get(image.Sprite, pixels, SpriteVariant::Silhouette), colour.a);
    }
}

void ImageDrawer::DrawFilled(const UI::Image& image, UI::Rect box, const SpriteTexture* texture, Color colour)
{
    const float amount = std::min(image.FillAmount, 1.0f);
    // A full radial fill is the whole rectangle, so it takes the plain path below.
    if (image.Fill == UI::FillMethod::Radial && amount < 1.0f) {
        DrawRadial(box, amount, texture ? texture->texture : nullptr, colour);
        return;
    }
    SDL_FRect target = texture ? SnapToTexture(ToFRect(box), *texture) : ToFRect(box);
    SDL_Rect source { 0, 0, texture ? texture->width : 0, texture ? texture->height : 0 };
    // A texture at the drawn size is cut on whole pixels, so its copy stays unscaled.
    const bool exact
        = texture && target.w == static_cast<float>(texture->width) && target.h == static_cast<float>(texture->height);
    if (amount < 1.0f && image.Fill == UI::FillMethod::Horizontal) {
        // Source and target are cut alike, so the sprite is revealed rather than squeezed: a
        // texture 100 wide at 0.25 keeps its left 25 columns.
        source.w = static_cast<int>(std::lround(static_cast<float>(source.w) * amount));
        target.w = exact ? static_cast<float>(source.w) : target.w * amount;
    } else if (amount < 1.0f && image.Fill == UI::FillMethod::Vertical) {
        // Vertical fills grow from the bottom, so the cut comes off the top: 80 rows at 0.25 lose
        // 60, and the target moves down by the same share.
        const int sourceCut = static_cast<int>(std::lround(static_cast<float>(source.h) * (1.0f - amount)));
        source.y = sourceCut;
        source.h -= sourceCut;
        const float cut = exact ? static_cast<float>(sourceCut) : target.h * (1.0f - amount);
        target.y += cut;
        target.h -= cut;
    }
    if (!texture) {
        _fills.Fill(
            target, { ChannelByte(colour.r), ChannelByte(colour.g), ChannelByte(colour.b), ChannelByte(colour.a) });
        return;
    }
    // Rounding can leave nothing to copy, as with 10 columns at 0.04.
    if (source.w <= 0 || source.h <= 0) {
        return;
    }
    Modulate(texture->texture, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderCopyF(_renderer, texture->texture, &source, &target);
}

void ImageDrawer::DrawRadial(UI::Rect box, float amount, SDL_Texture* texture, Color colour)
{
    // A fan from the centre through the edge points at the start, at every corner
    // passed and at the end: between two of them the edge is straight, so the
    // triangles cover the filled part exactly.
    std::array<float, 6> turns {};
    std::size_t count = 0;
    turns[count++] = 0.0f;
    for (float corner : { 0.125f, 0.375f, 0.625f, 0.875f }) {
        // At 0.5 the corners 0.125 and 0.375 are passed, giving the turns 0, 0.125, 0.375, 0.5 and
        // three triangles. Above 0.875 the start, four corners and end fill the array exactly.
        if (corner < amount) {
            turns[count++] = corner;
        }
    }
    turns[count++] = amount;

    const Vec2 centre = box.Center();
    const Vec2 half = box.Size() * 0.5f;
    const SDL_Color vertexColour { ChannelByte(colour.r), ChannelByte(colour.g), ChannelByte(colour.b),
        ChannelByte(colour.a) };
    // The square has y up while screen and texture have y down, hence the two sign changes: (0, 1)
    // lands at the top centre of the box with texture coordinates (0.5, 0).
    auto vertex = [&](SDL_FPoint square) {
        return SDL_Vertex { { centre.x + square.x * half.x, centre.y - square.y * half.y }, vertexColour,
            { (square.x + 1.0f) * 0.5f, (1.0f - square.y) * 0.5f } };
    };
    _vertices.clear();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        _vertices.push_back(vertex({ 0.0f, 0.0f }));
        _vertices.push_back(vertex(SquareEdge(turns[i])));
        _vertices.push_back(vertex(SquareEdge(turns[i + 1])));
    }
    if (texture) {
        // The tint travels in the vertices, so the texture's own modulation goes back to neutral.
        Modulate(texture, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
}

void ImageDrawer::DrawShine(const UI::Image& image, UI::Rect box, const SpriteTexture& silhouette, float alpha)
{
    const float band = box.Width() * ShineWidth;
    // The band starts just outside the left edge and ends just outside the right one: in a box 100
    // wide at x = 0 the band is 22 wide, and positions 0, 0.5 and 1 put its left side at -22, 39
    // and 100.
    const float left = box.Min.x - band + (box.Width() + band) * std::clamp(image.ShinePosition, 0.0f, 1.0f);
    const SDL_FRect bandRect { std::max(left, box.Min.x), box.Min.y,
        std::min(left + band, box.Max.x) - std::max(left, box.Min.x), box.Height() };
    // Clipped to the box, the band has no width left at either end of its run.
    if (bandRect.w <= 0.0f) {
        return;
    }
    const int width = silhouette.width;
    const int height = silhouette.height;
    // The band shows the part of the silhouette under it, so the shine follows the
    // sprite's outline.
    const float u0 = (bandRect.x - box.Min.x) / box.Width();
    // At least one column is read, since a very narrow slice would otherwise truncate to an empty
    // source.
    const SDL_Rect source { static_cast<int>(u0 * static_cast<float>(width)), 0,
        std::max(1, static_cast<int>(bandRect.w / box.Width() * static_cast<float>(width))), height };
    Modulate(silhouette.texture, 1.0f, 1.0f, 1.0f, alpha * ShineStrength);
    SDL_RenderCopyF(_renderer, silhouette.texture, &source, &bandRect);
}

} // namespace Engine

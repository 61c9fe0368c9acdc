/*
 * Draws a text in several passes, back to front. Draw gets the size and lines from TextFit, lists
 * the passes, then goes through all segments once per pass, fetching each texture from TextCache
 * and copying it to the renderer. Passes differ only in offset and colour, so the layout is worked
 * out once.
 */
#include "engine/platform/sdl/TextDrawer.h"

#include "engine/platform/sdl/ColourBytes.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/platform/sdl/TextFit.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

// With a box from 10 of length 100 and content of 40, the three alignments give 10, 40 and 70.
// Content longer than the box makes the spare room negative, so it sticks out at the end, on both
// sides or at the start.
float AlignedStart(float boxStart, float boxLength, float contentLength, int alignment)
{
    // alignment: 0 start, 1 centre, 2 end
    return boxStart + (boxLength - contentLength) * 0.5f * static_cast<float>(alignment);
}

int HorizontalIndex(UI::HorizontalAlignment alignment)
{
    switch (alignment) {
    case UI::HorizontalAlignment::Left:
        return 0;
    case UI::HorizontalAlignment::Center:
        return 1;
    case UI::HorizontalAlignment::Right:
        return 2;
    }
    // A value outside the enumerators is centred.
    return 1;
}

int VerticalIndex(UI::VerticalAlignment alignment)
{
    switch (alignment) {
    case UI::VerticalAlignment::Top:
        return 0;
    case UI::VerticalAlignment::Middle:
        return 1;
    case UI::VerticalAlignment::Bottom:
        return 2;
    }
    return 1;
}

} // namespace

void TextDrawer::Draw(
    const UI::Text& text, UI::Rect box, float scale, float textScale, Color colour, const UI::TextStyle* style)
{
    if (text.GetRuns().empty() || colour.a <= 0.0f) {
        return;
    }
    const FittedText fitted = _fit.Fit(text, box, scale, textScale);
    const int pixelSize = fitted.pixelSize;
    // This refers to lines held by the layout cache. The loop below calls only Get, which uses the
    // separate texture cache, so the reference holds while drawing.
    const TextLines& lines = *fitted.lines;
    const int lineHeight = fitted.lineHeight;
    const float top = AlignedStart(box.Min.y, box.Height(),
        static_cast<float>(lineHeight * static_cast<int>(lines.lineWidths.size())), VerticalIndex(text.Vertical));
    const int horizontal = HorizontalIndex(text.Horizontal);

    // Underlay first, then the outline ring, then the glyphs: each a copy of the same
    // white texture moved and coloured.
    struct Pass {
        Vec2 offset;
        Color colour;
        bool own; // the glyph colour (with runs) rather than the style's
    };
    // Ten is the most the code below can fill: one underlay, eight outline copies and the glyphs.
    // Another outline offset needs a larger array.
    std::array<Pass, 10> passes {};
    std::size_t passCount = 0;
    if (style && style->Underlay) {
        // The y offset is negated because SDL's y grows downwards.
        passes[passCount++]
            = { { style->UnderlayOffset.x * scale, -style->UnderlayOffset.y * scale }, style->UnderlayColor, false };
    }
    if (style && style->OutlineWidth > 0.0f) {
        // The ring is at least one pixel wide, so a thin outline does not vanish at a small scale.
        const float r = std::max(1.0f, style->OutlineWidth * scale);
        // The diagonal copies move by r over the square root of two on each axis, which puts them
        // as far out as the straight ones: for r = 3, about 2.12 each way.
        const float d = r * 0.7071f;
        for (Vec2 offset : { Vec2 { -r, 0 }, Vec2 { r, 0 }, Vec2 { 0, -r }, Vec2 { 0, r }, Vec2 { -d, -d },
                 Vec2 { d, -d }, Vec2 { -d, d }, Vec2 { d, d } }) {
            passes[passCount++] = { offset, style->OutlineColor, false };
        }
    }
    passes[passCount++] = { { 0.0f, 0.0f }, colour, true };

    for (std::size_t p = 0; p < passCount; ++p) {
        const Pass& pass = passes[p];
        for (const TextSegment& segment : lines.segments) {
            Color drawn = pass.colour;
            if (pass.own && segment.colour) {
                // A run keeps its own colour under the element's tint (a pressed button).
                const Color run = *segment.colour * text.Tint;
                // The run's own alpha is multiplied by the text's, so a run at 0.5 in a text at
                // 0.5 is drawn at 0.25.
                drawn = run.WithAlpha(segment.colour->a * colour.a);
            } else if (!pass.own) {
                // The underlay and outline fade along with the text.
                drawn = drawn.WithAlpha(drawn.a * colour.a);
            }
            // The alpha stays at 255 here and is applied to the copy below, so a fading text keeps
            // using the same cached texture.
            const SDL_Color rgb { ChannelByte(drawn.r), ChannelByte(drawn.g), ChannelByte(drawn.b), 255 };
            const TextTexture glyphs = _texts.Get(segment.text, pixelSize, rgb, lines.fallbackFont);
            if (!glyphs.texture) {
                continue;
            }
            const float lineWidth = static_cast<float>(lines.lineWidths[static_cast<std::size_t>(segment.line)]);
            const float x = AlignedStart(box.Min.x, box.Width(), lineWidth, horizontal) + static_cast<float>(segment.x);
            const float y = top + static_cast<float>(segment.line * lineHeight);
            // Whole-pixel positions keep the glyphs from being blurred between pixels.
            const SDL_FRect target { std::round(x + pass.offset.x), std::round(y + pass.offset.y),
                static_cast<float>(glyphs.width), static_cast<float>(glyphs.height) };
            // Cached textures are shared between draws and keep their last alpha, so it is set
            // before every copy.
            SDL_SetTextureAlphaMod(glyphs.texture, ChannelByte(drawn.a));
            SDL_RenderCopyF(_renderer, glyphs.texture, nullptr, &target);
        }
    }
}

} // namespace Engine

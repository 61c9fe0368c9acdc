/*
 * Picks the pixel size at which a text fits its box. Fit uses a remembered size if there is one;
 * otherwise it steps down from the wanted size, calling LayOut at each step, and remembers where
 * it stopped. Only the size is kept here: the lines come from TextCache on each call, and
 * FittedText merely points at them.
 */
#include "engine/platform/sdl/TextFit.h"

#include "engine/platform/sdl/TextCache.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A pixel of slack for the rounding of boxes to whole pixels.
constexpr float Slack = 1.0f;

// Zero means no wrapping to LayoutText, so a wrapping text in a box narrower than a pixel gets 1
// instead.
int WrapWidth(const UI::Text& text, UI::Rect box)
{
    return text.Wrap ? std::max(1, static_cast<int>(std::floor(box.Width()))) : 0;
}

} // namespace

TextFit::TextFit(TextCache& texts, std::size_t capacity)
    : _texts(texts)
    , _sizes(capacity)
{
}

FittedText TextFit::LayOut(const UI::Text& text, UI::Rect box, int pixelSize)
{
    FittedText fitted;
    const TextLines& lines = _texts.Layout(text.GetText(), text.GetRuns(), pixelSize, WrapWidth(text, box));
    fitted.pixelSize = pixelSize;
    fitted.lines = &lines;
    fitted.lineHeight = _texts.LineHeight(pixelSize, lines.fallbackFont);
    const int widest = lines.lineWidths.empty() ? 0 : *std::ranges::max_element(lines.lineWidths);
    const int count = static_cast<int>(lines.lineWidths.size());
    // The last line needs only its glyphs' height, not the gap to a next line.
    const int height
        = count == 0 ? 0 : (count - 1) * fitted.lineHeight + _texts.GlyphHeight(pixelSize, lines.fallbackFont);
    fitted.fits
        = static_cast<float>(widest) <= box.Width() + Slack && static_cast<float>(height) <= box.Height() + Slack;
    return fitted;
}

FittedText TextFit::Fit(const UI::Text& text, UI::Rect box, float canvasScale, float textScale)
{
    const float written = text.FontSize * canvasScale;
    const int wanted = std::max(1, static_cast<int>(std::lround(written * textScale)));
    std::string key = fmt::format("{}|{}|{}|{}|{}", wanted, static_cast<int>(std::floor(box.Width())),
        static_cast<int>(std::floor(box.Height())), text.Wrap ? 1 : 0, text.GetText());
    if (const int* known = _sizes.Find(key)) {
        return LayOut(text, box, *known);
    }
    // A small text scale can put the wanted size below the shrink limit: written 20 at scale 0.5
    // wants 10, while the limit is 12. Taking the lesser keeps the loop from ending above its
    // start.
    const int smallest = std::min(wanted, std::max(1, static_cast<int>(std::lround(written * MinShrink))));
    // Each step takes off a sixteenth, at least one pixel: 40, 38, 36 and so on. Sizes in between
    // are not tried. The outer max makes the loop land exactly on `smallest`, which the stop test
    // needs.
    for (int size = wanted;; size = std::max(smallest, size - std::max(1, size / 16))) {
        const FittedText fitted = LayOut(text, box, size);
        if (fitted.fits || size == smallest) {
            _sizes.Insert(std::move(key), size);
            return fitted;
        }
    }
}

} // namespace Engine

#pragma once

#include "engine/core/Color.h"
#include "engine/ui/TextMarkup.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextSegment {
    std::string text;
    std::optional<Color> colour; // the text element's own colour when empty
    int line = 0;
    int x = 0; // pixels from the line's start
    int width = 0;
};

struct TextLines {
    std::vector<TextSegment> segments;
    std::vector<int> lineWidths;
    // Measured and to be drawn in the fallback font.
    bool fallbackFont = false;
};

// Pixel width of a UTF-8 string in the font being laid out.
using MeasureText = std::function<int(std::string_view)>;

// Breaks runs into lines: at "\n" always, and with `wrapWidth` > 0 between words so
// that no line is wider than `wrapWidth`; a single word wider than that is broken
// between characters. Neighbouring words of one colour on a line form one segment.
TextLines LayoutText(const std::vector<UI::TextRun>& runs, const MeasureText& measure, int wrapWidth);

} // namespace Engine

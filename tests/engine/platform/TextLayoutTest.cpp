/*
 * Checks how runs of text are broken into lines and placed, without loading a font. LayoutText
 * takes its widths from a function passed to it, and here that function counts ten pixels per code
 * point, so each expected width and position can be worked out by hand. The wrapping cases compare
 * the text of whole lines, and the run tests look at single segments with their colour, line and
 * x.
 */
#include "engine/platform/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::LayoutText;
using Engine::TextLines;
using Engine::UI::TextRun;

// Ten pixels per code point, so widths can be read off the strings.
int MeasureByCodePoint(std::string_view text)
{
    int points = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "벨트라나" has 12
    // bytes but 4 code points, so it measures 40.
    for (unsigned char c : text) {
        points += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return points * 10;
}

std::vector<std::string> LineTexts(const TextLines& lines)
{
    // Sized by the line widths and not by the segments, so a blank line, which may have no
    // segment, still appears as an empty string. A segment with a line number out of range makes
    // at() throw.
    std::vector<std::string> texts(lines.lineWidths.size());
    for (const auto& segment : lines.segments) {
        texts.at(static_cast<std::size_t>(segment.line)) += segment.text;
    }
    return texts;
}

struct WrapCase {
    const char* name;
    std::string text;
    int wrapWidth;
    std::vector<std::string> lines;
};

class TextWrapping : public ::testing::TestWithParam<WrapCase> { };

TEST_P(TextWrapping, BreaksIntoLines)
{
    const WrapCase& c = GetParam();
    const TextLines lines = LayoutText({ TextRun { c.text, std::nullopt } }, MeasureByCodePoint, c.wrapWidth);
    EXPECT_EQ(LineTexts(lines), c.lines);
    for (std::size_t i = 0; i < lines.lineWidths.size(); ++i) {
        // The reported width must match the text that is left on the line, so spaces dropped at a
        // wrap may not be counted in it.
        EXPECT_EQ(lines.lineWidths[i], MeasureByCodePoint(LineTexts(lines)[i])) << "line " << i;
        // A wrap width of 0 means no wrapping, so there is no limit to check.
        if (c.wrapWidth > 0) {
            EXPECT_LE(lines.lineWidths[i], c.wrapWidth) << "line " << i;
        }
    }
}

// The limit is inclusive: "alpha beta" measures 100 and stays whole at 100. Words are kept
// together where possible: "벨트라나 전" would fit in 60, yet the break falls at the space. A word is
// split only when it is wider than a line by itself, as ten letters are at 40.
INSTANTIATE_TEST_SUITE_P(Cases, TextWrapping,
    ::testing::Values(WrapCase { "no_wrap_keeps_one_line", "alpha beta gamma", 0, { "alpha beta gamma" } },
        WrapCase { "fits_exactly", "alpha beta", 100, { "alpha beta" } },
        WrapCase { "wraps_between_words", "alpha beta gamma", 100, { "alpha beta", "gamma" } },
        WrapCase { "drops_spaces_at_a_wrap", "alpha    beta", 60, { "alpha", "beta" } },
        WrapCase { "newline_always_breaks", "one\ntwo", 0, { "one", "two" } },
        WrapCase { "blank_line_kept", "one\n\ntwo", 0, { "one", "", "two" } },
        WrapCase { "long_word_broken_between_letters", "abcdefghij", 40, { "abcd", "efgh", "ij" } },
        WrapCase { "korean_broken_between_syllables", "벨트라나전투", 40, { "벨트라나", "전투" } },
        WrapCase { "korean_words_wrap_at_spaces", "벨트라나 전투", 60, { "벨트라나", "전투" } },
        WrapCase { "empty_text_one_empty_line", "", 100, { "" } }),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextLayoutRuns, SegmentsKeepTheirColourAndPlace)
{
    const Color gold { 1.0f, 0.678f, 0.216f, 1.0f };
    const std::vector<TextRun> runs { { "Win ", std::nullopt }, { "12", gold }, { " / 40", std::nullopt } };
    // "Win " takes 4 x 10 pixels, so "12" starts at 40, " / 40" at 60, and the line ends at 110.
    // The trailing and leading spaces of the runs count, as no wrap falls there.
    const TextLines lines = LayoutText(runs, MeasureByCodePoint, 0);
    ASSERT_EQ(lines.segments.size(), 3u);
    EXPECT_EQ(lines.segments[0].text, "Win ");
    EXPECT_FALSE(lines.segments[0].colour.has_value());
    EXPECT_EQ(lines.segments[1].text, "12");
    EXPECT_EQ(lines.segments[1].colour, gold);
    EXPECT_EQ(lines.segments[1].x, 40);
    EXPECT_EQ(lines.segments[2].x, 60);
    EXPECT_EQ(lines.lineWidths, (std::vector<int> { 110 }));
}

TEST(TextLayoutRuns, ColouredWordMovesToTheNextLineWithItsColour)
{
    const Color red { 1.0f, 0.0f, 0.0f, 1.0f };
    const std::vector<TextRun> runs { { "aaaa ", std::nullopt }, { "bbbb", red }, { " cc", std::nullopt } };
    // "aaaa bbbb" would measure 90, over the limit of 70, so the red word moves down and the space
    // before it is dropped. "bbbb cc" is exactly 70 and stays together, with " cc" starting at 40
    // and keeping its space.
    const TextLines lines = LayoutText(runs, MeasureByCodePoint, 70);
    EXPECT_EQ(LineTexts(lines), (std::vector<std::string> { "aaaa", "bbbb cc" }));
    ASSERT_EQ(lines.segments.size(), 3u);
    EXPECT_EQ(lines.segments[1].line, 1);
    EXPECT_EQ(lines.segments[1].x, 0);
    EXPECT_EQ(lines.segments[1].colour, red);
    EXPECT_EQ(lines.segments[2].x, 40);
}

} // namespace

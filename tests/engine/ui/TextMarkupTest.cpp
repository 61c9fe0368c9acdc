/*
 * Checks the colour tags in UI text: how markup is split into runs, how Text exposes the raw and
 * the plain string, and which hex strings count as colours. ParseColorTags is tested alone first,
 * then through Text::SetText, which applies it, and SetPlainText, which does not.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::UI::ParseColorTags;
using Engine::UI::TextRun;
using Runs = std::vector<TextRun>;

// Both constants dereference an optional before any test runs, so their strings must be ones that
// FromHex accepts.
const Color Orange = *Color::FromHex("#ffad37");
const Color Red = *Color::FromHex("#ff0000");

TEST(ColorTags, SplitIntoColouredRuns)
{
    struct Case {
        std::string markup;
        Runs expected;
    };
    // A run without a colour holds nullopt, which differs from a run coloured like its
    // surroundings. A closing tag counts just while a coloured span is open, so a surplus one
    // stays as text. In the eight-digit case the last pair is alpha: hex 80 is 128, hence 128 /
    // 255.
    const std::vector<Case> cases = {
        { "plain", { { "plain", std::nullopt } } },
        { "", {} },
        { "<color=#ffad37>12</color> / 40", { { "12", Orange }, { " / 40", std::nullopt } } },
        { "<color=#ffad37>1200</color>/3000", { { "1200", Orange }, { "/3000", std::nullopt } } },
        { "a<color=#FFAD37>b</color>c", { { "a", std::nullopt }, { "b", Orange }, { "c", std::nullopt } } },
        { "<color=\"#ffad37\">q</color>", { { "q", Orange } } },
        { "<color=#ff000080>half</color>", { { "half", Color { 1, 0, 0, 128.0f / 255.0f } } } },
        // nesting returns to the outer colour
        { "<color=#ff0000>r<color=#ffad37>o</color>r</color>", { { "r", Red }, { "o", Orange }, { "r", Red } } },
        // unclosed: to the end
        { "x<color=#ff0000>rest", { { "x", std::nullopt }, { "rest", Red } } },
        // an empty coloured span leaves no run; equal neighbours merge
        { "a<color=#ff0000></color>b", { { "ab", std::nullopt } } },
        { "<color=#ff0000>a</color><color=#ff0000>b</color>", { { "ab", Red } } },
        // malformed tags stay literal text
        { "<color=red>x</color>", { { "<color=red>x</color>", std::nullopt } } },
        { "<color=#ff00>x", { { "<color=#ff00>x", std::nullopt } } },
        { "<color=#ff0000 no end", { { "<color=#ff0000 no end", std::nullopt } } },
        { "a</color>b", { { "a</color>b", std::nullopt } } },
        { "1 < 2 <b>bold</b>", { { "1 < 2 <b>bold</b>", std::nullopt } } },
        { "<color=#ff0000>a</color></color>", { { "a", Red }, { "</color>", std::nullopt } } },
        { "레벨 <color=#ffad37>업</color>", { { "레벨 ", std::nullopt }, { "업", Orange } } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseColorTags(c.markup), c.expected) << c.markup;
    }
}

TEST(ColorTags, TextKeepsTheRawStringAndShowsThePlainOne)
{
    Engine::UI::Text text;
    text.SetText("<color=#ffad37>7</color> / 10");
    EXPECT_EQ(text.GetText(), "<color=#ffad37>7</color> / 10");
    EXPECT_EQ(text.GetPlainText(), "7 / 10");
    // Asserted before indexing, since reading run 0 of an empty list would be undefined.
    ASSERT_EQ(text.GetRuns().size(), 2u);
    EXPECT_EQ(text.GetRuns()[0].Color, Orange);
}

TEST(ColorTags, PlainTextShowsTagsAsWritten)
{
    Engine::UI::Text text;
    // Meant for text that may contain tags by chance: it ends up as one uncoloured run.
    text.SetPlainText("<color=#ff0000>Admin</color>");
    EXPECT_EQ(text.GetPlainText(), "<color=#ff0000>Admin</color>");
    ASSERT_EQ(text.GetRuns().size(), 1u);
    EXPECT_FALSE(text.GetRuns()[0].Color);
}

TEST(Colors, FromHexReadsSixOrEightDigits)
{
    EXPECT_EQ(Color::FromHex("#000000"), (Color { 0, 0, 0, 1 }));
    // The leading # is optional, and the last two digits give an alpha of 0.
    EXPECT_EQ(Color::FromHex("ffffff00"), (Color { 1, 1, 1, 0 }));
    EXPECT_EQ(Color::FromHex("#8a8a8a")->r, 138.0f / 255.0f);
    // "#-12345", "#+f0000" and "#12 456" have the right length, so checking the length and then
    // using a lenient number parser would let some of them through. Each character has to be a hex
    // digit.
    for (const char* bad : { "", "#", "#fff", "#12345", "#1234567", "#-12345", "#12 456", "#zz0000", "#+f0000" }) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
}

} // namespace

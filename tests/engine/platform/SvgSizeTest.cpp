/*
 * Compares two ways to learn the size of an SVG: reading the width and height of its root element,
 * and asking the decoder. Where DeclaredSvgSize gives an answer it must equal the decoded one.
 * Where it gives none, SvgNaturalSize must still agree with the decoder, including on whether
 * there is a size at all.
 */
#include "engine/platform/sdl/SvgSize.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A view into the caller's string, not a copy. A literal passed here becomes a temporary string
// that lives until the end of the full expression, long enough for the call it is an argument of.
std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() };
}

// The inner rectangle has a width and height of 5, so a reader that searched beyond the root
// element would report 5 and fail the cases that lack usable root attributes.
std::string Drawing(const std::string& rootAttributes)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes
        + "><rect x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#ff0000\"/></svg>";
}

struct DeclaredCase {
    const char* name;
    std::string svg;
};

// Read from the attributes, the size is the one the decoder finds.
TEST(SvgSize, PlainPixelAttributesGiveTheDecodersSize)
{
    // Fractions go up to the next whole pixel, so 10.2 by 7.5 is 11 by 8. In the fourth case
    // stroke-width="9" stands before the real width and must not be taken for it.
    const DeclaredCase cases[] = {
        { "whole numbers", Drawing("width=\"96\" height=\"152\" viewBox=\"0 0 96 152\"") },
        { "fractions round up", Drawing("width=\"10.2\" height=\"7.5\"") },
        { "px unit", Drawing("width=\"40px\" height=\"30px\"") },
        { "height first, single quotes, spaces", Drawing("height = '30' stroke-width=\"9\" width='41'") },
        { "after a prolog and a comment",
            "<?xml version=\"1.0\"?>\n<!-- art -->\n" + Drawing("width=\"64\"\n  height=\"48\"") },
    };
    for (const DeclaredCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto declared = Engine::DeclaredSvgSize(c.svg);
        const auto decoded = Engine::DecodedSvgSize(Bytes(c.svg));
        ASSERT_TRUE(declared.has_value());
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(declared->x, decoded->x);
        EXPECT_EQ(declared->y, decoded->y);
    }
}

// Whatever the attributes cannot say for certain is left to the decoder.
TEST(SvgSize, OtherDrawingsAreDecoded)
{
    // One unusable attribute is enough to give up on both: a width of zero or -4 is not rescued by
    // the valid height of 20 beside it.
    const DeclaredCase cases[] = {
        { "only a view box", Drawing("viewBox=\"0 0 30 20\"") },
        { "percentages", Drawing("width=\"100%\" height=\"50%\" viewBox=\"0 0 30 20\"") },
        { "other units", Drawing("width=\"2in\" height=\"1in\"") },
        { "zero", Drawing("width=\"0\" height=\"20\" viewBox=\"0 0 30 20\"") },
        { "negative", Drawing("width=\"-4\" height=\"20\" viewBox=\"0 0 30 20\"") },
        { "only stroke-width", Drawing("stroke-width=\"4\" height=\"20\" viewBox=\"0 0 30 20\"") },
        { "no svg element", "<rect width=\"4\" height=\"4\"/>" },
    };
    for (const DeclaredCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Engine::DeclaredSvgSize(c.svg).has_value());
        const auto natural = Engine::SvgNaturalSize(Bytes(c.svg));
        const auto decoded = Engine::DecodedSvgSize(Bytes(c.svg));
        // The decoder may find no size either, and then the natural size must be empty too.
        ASSERT_EQ(natural.has_value(), decoded.has_value());
        if (natural) {
            EXPECT_EQ(natural->x, decoded->x);
            EXPECT_EQ(natural->y, decoded->y);
        }
    }
    EXPECT_FALSE(Engine::SvgNaturalSize(Bytes("not a drawing")).has_value());
}

} // namespace

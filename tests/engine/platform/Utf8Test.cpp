/*
 * Walks whole strings with NextCodePoint and compares the result with a table of one- to four-byte
 * sequences and malformed input, where a bad byte comes back as its own value.
 */
#include "engine/platform/sdl/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> points;
    // There is no step here: NextCodePoint must move the index on, even at a broken byte, or the
    // loop never ends.
    for (std::size_t at = 0; at < text.size();) {
        points.push_back(Engine::NextCodePoint(text, at));
    }
    return points;
}

struct Utf8Case {
    const char* name;
    std::string text;
    std::vector<char32_t> points;
};

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> { };

TEST_P(Utf8Decoding, ReadsCodePoints)
{
    EXPECT_EQ(CodePoints(GetParam().text), GetParam().points);
}

// The literal is split after \xFF because b is a hex digit and would join the escape.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decoding,
    ::testing::Values(Utf8Case { "ascii", "Ab", { U'A', U'b' } }, Utf8Case { "two_bytes", "\xC3\x97", { 0xD7 } },
        Utf8Case { "hangul", "한국", { 0xD55C, 0xAD6D } }, Utf8Case { "four_bytes", "\xF0\x9F\x98\x80", { 0x1F600 } },
        Utf8Case { "broken_byte_stands_alone",
            "a\xFF"
            "b",
            { U'a', 0xFF, U'b' } },
        Utf8Case { "cut_off_sequence_reads_its_bytes", "a\xED\x95", { U'a', 0xED, 0x95 } }),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

} // namespace

#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// The byte length of the UTF-8 sequence that starts with `lead`; a broken byte counts
// as one, so it stands alone rather than swallowing its neighbours.
constexpr std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1;
}

// The code point of `text` at `at`, moving `at` past it; a broken or cut-off sequence
// reads as its first byte.
constexpr char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = Utf8SequenceLength(lead);
    if (length == 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    char32_t point = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    }
    at += length;
    return point;
}

} // namespace Engine

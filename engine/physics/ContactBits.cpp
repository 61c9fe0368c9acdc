#include "engine/physics/ContactBits.h"

#include <algorithm>

namespace Engine {

void ContactBits::Fit(std::size_t slots)
{
    const std::size_t words = (slots + 63) / 64;
    if (words <= _words) {
        return;
    }
    // Twice what is needed, so a growing world lays the rows out anew only a few times.
    const std::size_t wider = std::max(words, _words * 2);
    std::vector<std::uint64_t> bits(wider * 64 * wider, 0);
    for (std::size_t row = 0; row < _words * 64; ++row) {
        std::copy_n(_bits.begin() + static_cast<std::ptrdiff_t>(row * _words), _words,
            bits.begin() + static_cast<std::ptrdiff_t>(row * wider));
    }
    _bits.swap(bits);
    _words = wider;
}

bool ContactBits::Test(std::uint32_t row, std::uint32_t column) const
{
    return Covers(row) && Covers(column) && (Row(row)[column / 64] & Bit(column)) != 0;
}

void ContactBits::ClearRow(std::uint32_t row)
{
    const auto bits = Row(row);
    std::fill(bits.begin(), bits.end(), 0);
}

} // namespace Engine

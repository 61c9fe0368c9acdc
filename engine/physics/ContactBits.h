#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// A square bit matrix over box slots: row t, bit o is set when box o is inside trigger
// box t. Rows are a few words long, so a step compares a trigger's contacts with the
// last step's by XOR of words instead of matching contact lists pair by pair.
class ContactBits {
public:
    // Makes room for slots below `slots`, keeping every bit set.
    void Fit(std::size_t slots);
    std::size_t WordsPerRow() const { return _words; }
    bool Covers(std::uint32_t slot) const { return slot < _words * 64; }

    std::span<std::uint64_t> Row(std::uint32_t slot) { return { _bits.data() + slot * _words, _words }; }
    std::span<const std::uint64_t> Row(std::uint32_t slot) const { return { _bits.data() + slot * _words, _words }; }
    // False for slots not covered.
    bool Test(std::uint32_t row, std::uint32_t column) const;
    void Clear(std::uint32_t row, std::uint32_t column) { Row(row)[column / 64] &= ~Bit(column); }
    void ClearRow(std::uint32_t row);

    static std::uint64_t Bit(std::uint32_t column) { return std::uint64_t { 1 } << (column % 64); }

private:
    std::size_t _words = 0;
    std::vector<std::uint64_t> _bits; // _words * 64 rows of _words
};

} // namespace Engine

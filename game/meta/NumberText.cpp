/*
 * Turns whole numbers into display text, with grouped digits or with a sign always shown.
 */
#include "game/meta/NumberText.h"

namespace Meta {

std::string FormatThousands(long long value)
{
    const bool negative = value < 0;
    // Through unsigned so the most negative value has a magnitude too.
    unsigned long long magnitude
        = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: "12500" gets one at i = 2. The
        // i > 0 test keeps "500" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return negative ? "-" + text : text;
}

std::string SignedText(long long value)
{
    return value < 0 ? std::to_string(value) : "+" + std::to_string(value);
}

} // namespace Meta

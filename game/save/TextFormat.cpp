#include "game/save/TextFormat.h"

#include <fmt/format.h>

#include <cmath>

namespace Save {

std::string GroupThousands(long long value)
{
    const std::string digits = std::to_string(value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) {
        grouped.push_back('-');
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(digits[i]);
    }
    return grouped;
}

std::string WholePercent(double ratio)
{
    return fmt::format("{}%", static_cast<long long>(std::round(ratio * 100)));
}

} // namespace Save

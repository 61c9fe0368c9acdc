#include "game/save/TextFormat.h"

#include <fmt/format.h>

#include <cmath>

namespace Save {

std::string GroupThousands(long long value)
{
    std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

std::string WholePercent(double ratio) { return fmt::format("{}%", static_cast<long long>(std::round(ratio * 100))); }

} // namespace Save

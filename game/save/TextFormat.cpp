/*
 * Formats a ratio as percent text: 0.125 becomes 12.5, then "13%".
 */
#include "game/save/TextFormat.h"

#include <fmt/format.h>

#include <cmath>

namespace Save {

std::string WholePercent(double ratio)
{
    return fmt::format("{}%", static_cast<long long>(std::round(ratio * 100)));
}

} // namespace Save

#pragma once

#include <string>

namespace Save {

// A whole number with thousands separators ("1,234,567").
std::string GroupThousands(long long value);
// A ratio as a whole percentage, halves away from zero ("50%").
std::string WholePercent(double ratio);

} // namespace Save

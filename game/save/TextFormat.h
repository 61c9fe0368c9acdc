#pragma once

#include <string>

namespace Save {

// A ratio as a whole percentage, halves away from zero ("50%").
std::string WholePercent(double ratio);

} // namespace Save

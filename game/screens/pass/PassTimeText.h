#pragma once

#include "game/values/DateTime.h"

#include <string>

namespace Screens {

// The time left in a pass season as the pass popup writes it: days, hours and minutes
// ("3d 4h 12m "), or, in the last minutes, minutes and seconds ("4m 30s"); only the
// parts above 0. The whole is wrapped in the "ends in" text.
std::string PassTimeText(Values::TimeSpan left, bool withSeconds);

} // namespace Screens

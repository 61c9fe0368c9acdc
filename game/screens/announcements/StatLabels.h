#pragma once

#include <string>

namespace Screens {

// The names of a hero's attack and hit points on two lines, in the player's language:
// set beside the two-line figures of the hero announcements, so label and figure share
// a line whatever the font's line height.
std::string StatLabels();

} // namespace Screens

#pragma once

#include <string>

namespace Meta {
struct TraitMeta;
}

namespace Screens {

// What each level of a trait gives, one line per level ("Lv. 2  10"), the player's
// current level highlighted, so a player can weigh a point before spending it.
std::string TraitLevelTable(const Meta::TraitMeta& trait, int currentLevel);

} // namespace Screens

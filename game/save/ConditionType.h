#pragma once

namespace Save {

// Pending lobby conditions, set by player-data operations.
enum class ConditionType { LevelUp = 0, Win = 1, ShopGemstone = 2, NewHero = 3, TierUp = 4 };

} // namespace Save

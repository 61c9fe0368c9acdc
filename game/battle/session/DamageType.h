#pragma once

namespace Game::Battle {

// The kind of a hit; it also picks the colour of the floating number. The values are
// fixed because the number colours are listed in this order.
enum class DamageType { Mine = 0, Yours = 1, Dot = 2, Miss = 3, Heal = 4, Skill = 5, Normal = 100 };

} // namespace Game::Battle

#pragma once

// Traits whose ids have a fixed role in player data; the Trait table gives these ids
// these roles.
namespace Save::TraitId {

inline constexpr int randomSpell = 10; // stands for both spells in the spell choice
inline constexpr int crossSelection = 13; // a second trait per group, two spell buttons
inline constexpr int maxEnergy = 17;
inline constexpr int energyCoolTime = 18;
inline constexpr int spellGroupLevel = 4; // the StartLevel of the spell traits' group

} // namespace Save::TraitId

#pragma once

#include "game/meta/Enums.h"

#include <array>
#include <cstddef>

namespace Game::Battle {

// The four skill types that are kept as buffs, in the order their lists are walked.
inline constexpr std::array<Meta::SkillType, 4> BuffKinds { Meta::SkillType::DefenceBuff,
    Meta::SkillType::MoveSpeedBuff, Meta::SkillType::AttackSpeedBuff, Meta::SkillType::AttackBuff };

bool IsBuffKind(Meta::SkillType type);

// Position of `type` in BuffKinds; any other type is broken design data and fails with
// the fixed error text.
std::size_t BuffKindIndex(Meta::SkillType type);

} // namespace Game::Battle

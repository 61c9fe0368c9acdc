#pragma once

#include "game/meta/Enums.h"

namespace Game::Battle {

class Character;

// A buff given to or taken from a hero, told to the battle's event sink with the amount
// in force afterwards. A Dead hero ignores buffs, and taking a buff the hero does not
// hold changes nothing; neither is told.
void GiveReportedBuff(Character& character, int sourceId, Meta::SkillType kind, float amount);
void TakeReportedBuff(Character& character, int sourceId, Meta::SkillType kind);

} // namespace Game::Battle

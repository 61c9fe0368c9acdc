/*
 * Wraps giving and taking a hero's buff so that the battle's events hear of each real change. The
 * hero is changed first and Report then reads its stacker, so the reported amount already includes
 * the change.
 */
#include "game/battle/units/BuffReport.h"

#include "game/battle/session/BattleEvents.h"
#include "game/battle/skills/BuffStacker.h"
#include "game/battle/units/BuffSaver.h"
#include "game/battle/units/Character.h"

#include <algorithm>

namespace Game::Battle {

namespace {

void Report(Character& character, int sourceId, Meta::SkillType kind, bool added)
{
    // Listeners never see a negative amount; a total below zero is reported as 0.
    const int inForce = std::max(character.GetBuffStacker().Get(kind), 0);
    BattleEvents::Of(character.GetWorld())
        .BuffChanged(UnitTag::Hero(character.IsMine(), character.Identifier()), kind, sourceId, added, inForce);
}

} // namespace

void GiveReportedBuff(Character& character, int sourceId, Meta::SkillType kind, float amount)
{
    if (character.IsDie()) {
        return;
    }
    character.AddBuff(sourceId, kind, amount);
    Report(character, sourceId, kind, true);
}

void TakeReportedBuff(Character& character, int sourceId, Meta::SkillType kind)
{
    // Asked before the removal, since afterwards a buff just taken looks the same as one never
    // held.
    const bool held = !character.IsDie() && character.GetBuffStacker().Has(sourceId, kind);
    character.RemoveBuff(sourceId, kind);
    if (held) {
        Report(character, sourceId, kind, false);
    }
}

void BuffSaver::Give(Character& character, int id, Meta::SkillType kind, float amount) const
{
    GiveReportedBuff(character, id, kind, amount);
}

} // namespace Game::Battle

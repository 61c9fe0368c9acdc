/*
 * Repeats each event, with its arguments unchanged, to the listeners in `Sinks`. The calls are
 * direct and synchronous, so a reporter gets control back only after the last listener has
 * returned. The list must stay unchanged while an event is being told: BattleEvents clears and
 * refills it on every attach, watch or unwatch, which would invalidate the running loop.
 */
#include "game/battle/session/BattleEventsFanout.h"

namespace Game::Battle {

void BattleEventsFanout::Spawned(UnitTag unit, int characterId, int star, int level, float attack, float hp)
{
    // Entries are called without a null check; BattleEvents adds its sink only when it is not
    // null, and watchers come in as references.
    for (IBattleEvents* sink : Sinks) {
        sink->Spawned(unit, characterId, star, level, attack, hp);
    }
}

void BattleEventsFanout::Hit(UnitTag target, DamageType type, float amount, float hpLeft)
{
    for (IBattleEvents* sink : Sinks) {
        sink->Hit(target, type, amount, hpLeft);
    }
}

void BattleEventsFanout::Missed(UnitTag target)
{
    for (IBattleEvents* sink : Sinks) {
        sink->Missed(target);
    }
}

void BattleEventsFanout::Healed(UnitTag target, float amount, float hpLeft)
{
    for (IBattleEvents* sink : Sinks) {
        sink->Healed(target, amount, hpLeft);
    }
}

void BattleEventsFanout::SkillFired(UnitTag caster, int skillId)
{
    for (IBattleEvents* sink : Sinks) {
        sink->SkillFired(caster, skillId);
    }
}

void BattleEventsFanout::BuffChanged(UnitTag target, Meta::SkillType kind, int sourceId, bool added, int inForce)
{
    for (IBattleEvents* sink : Sinks) {
        sink->BuffChanged(target, kind, sourceId, added, inForce);
    }
}

void BattleEventsFanout::Frozen(UnitTag target, float seconds)
{
    for (IBattleEvents* sink : Sinks) {
        sink->Frozen(target, seconds);
    }
}

void BattleEventsFanout::Died(UnitTag unit, bool isWin)
{
    // A listener that reports another event from inside this call has it told to the whole list
    // first, so later listeners hear the two in reverse order.
    for (IBattleEvents* sink : Sinks) {
        sink->Died(unit, isWin);
    }
}

void BattleEventsFanout::KingInvincible(bool isMine, bool isInvincible)
{
    for (IBattleEvents* sink : Sinks) {
        sink->KingInvincible(isMine, isInvincible);
    }
}

void BattleEventsFanout::GameOver(bool isWin, bool isForceOver)
{
    for (IBattleEvents* sink : Sinks) {
        sink->GameOver(isWin, isForceOver);
    }
}

void BattleEventsFanout::CardEntered(bool isMine, int characterId, int star, int slot)
{
    // Listeners that do not override the card and spell events inherit empty bodies, so they can
    // be called here like the rest.
    for (IBattleEvents* sink : Sinks) {
        sink->CardEntered(isMine, characterId, star, slot);
    }
}

void BattleEventsFanout::CardsMerged(bool isMine, int slot, int star)
{
    for (IBattleEvents* sink : Sinks) {
        sink->CardsMerged(isMine, slot, star);
    }
}

void BattleEventsFanout::CardPlayed(bool isMine, int slot, int characterId, int star)
{
    for (IBattleEvents* sink : Sinks) {
        sink->CardPlayed(isMine, slot, characterId, star);
    }
}

void BattleEventsFanout::SpellCast(bool isMine, int spellId, float amount, int targets)
{
    for (IBattleEvents* sink : Sinks) {
        sink->SpellCast(isMine, spellId, amount, targets);
    }
}

} // namespace Game::Battle

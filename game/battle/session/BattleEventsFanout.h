/*
 * Lets a reporter talk to several listeners through a single IBattleEvents reference. It holds no
 * state but the list, which its owner fills, and an empty list simply swallows the events.
 */
#pragma once

#include "game/battle/session/IBattleEvents.h"

#include <vector>

namespace Game::Battle {

// Tells every event to each of a list of sinks, in the list's order.
class BattleEventsFanout final : public IBattleEvents {
public:
    // Not owned: each pointer must be non-null and stay valid as long as it is listed.
    std::vector<IBattleEvents*> Sinks;

    void Spawned(UnitTag unit, int characterId, int star, int level, float attack, float hp) override;
    void Hit(UnitTag target, DamageType type, float amount, float hpLeft) override;
    void Missed(UnitTag target) override;
    void Healed(UnitTag target, float amount, float hpLeft) override;
    void SkillFired(UnitTag caster, int skillId) override;
    void BuffChanged(UnitTag target, Meta::SkillType kind, int sourceId, bool added, int inForce) override;
    void Frozen(UnitTag target, float seconds) override;
    void Died(UnitTag unit, bool isWin) override;
    void KingInvincible(bool isMine, bool isInvincible) override;
    void GameOver(bool isWin, bool isForceOver) override;
    // The interface gives this and the next three events empty bodies, so dropping an override
    // would still compile but silently lose the event.
    void CardEntered(bool isMine, int characterId, int star, int slot) override;
    void CardsMerged(bool isMine, int slot, int star) override;
    void CardPlayed(bool isMine, int slot, int characterId, int star) override;
    void SpellCast(bool isMine, int spellId, float amount, int targets) override;
};

} // namespace Game::Battle

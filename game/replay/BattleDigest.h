#pragma once

#include "game/battle/session/IBattleEvents.h"

#include <cstdint>

namespace Game::Replay {

// A running 64-bit hash (FNV-1a) of every battle event with all its numbers, so that
// two runs of a match can be compared without keeping their logs. Amounts enter by
// their bits: a changed rounding is a changed match.
class BattleDigest final : public Battle::IBattleEvents {
public:
    std::uint64_t Value() const { return _hash; }

    void Spawned(Battle::UnitTag unit, int characterId, int star, int level, float attack, float hp) override;
    void Hit(Battle::UnitTag target, Battle::DamageType type, float amount, float hpLeft) override;
    void Missed(Battle::UnitTag target) override;
    void Healed(Battle::UnitTag target, float amount, float hpLeft) override;
    void SkillFired(Battle::UnitTag caster, int skillId) override;
    void BuffChanged(Battle::UnitTag target, Meta::SkillType kind, int sourceId, bool added, int inForce) override;
    void Frozen(Battle::UnitTag target, float seconds) override;
    void Died(Battle::UnitTag unit, bool isWin) override;
    void KingInvincible(bool isMine, bool isInvincible) override;
    void GameOver(bool isWin, bool isForceOver) override;
    void CardEntered(bool isMine, int characterId, int star, int slot) override;
    void CardsMerged(bool isMine, int slot, int star) override;
    void CardPlayed(bool isMine, int slot, int characterId, int star) override;
    void SpellCast(bool isMine, int spellId, float amount, int targets) override;

private:
    void Mix(std::uint64_t value);
    void Mix(float value);
    void Mix(Battle::UnitTag unit);

    std::uint64_t _hash = 0xcbf29ce484222325ULL;
};

} // namespace Game::Replay

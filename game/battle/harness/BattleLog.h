#pragma once

#include "game/battle/session/IBattleEvents.h"

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
class Clock;
}

namespace Game::Battle {

// Records a match's events as one line each, stamped with the game time:
//   "12.34 hit yours#3 Normal 42.0 hp=318.0"
// Units are "mine#<id>", "yours#<id>", "myKing" and "yourKing"; amounts have one
// decimal. The same match gives the same text byte for byte.
class BattleLog final : public IBattleEvents {
public:
    explicit BattleLog(const Engine::Clock& clock)
        : _clock(clock)
    {
    }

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
    void CardEntered(bool isMine, int characterId, int star, int slot) override;
    void CardsMerged(bool isMine, int slot, int star) override;
    void CardPlayed(bool isMine, int slot, int characterId, int star) override;
    void SpellCast(bool isMine, int spellId, float amount, int targets) override;

    // A line of the harness's own (a scripted spell, the time limit).
    void Note(const std::string& text);

    // Every line followed by a newline.
    std::string Text() const { return fmt::to_string(_text); }
    // The lines whose event word (after the time) is `word`.
    int Count(std::string_view word) const;

private:
    // One line, written straight onto the text: a long match writes thousands.
    template <typename... Args> void Add(fmt::format_string<Args...> format, Args&&... args)
    {
        Stamp();
        fmt::format_to(std::back_inserter(_text), format, std::forward<Args>(args)...);
        _text.push_back('\n');
    }
    void Stamp();

    const Engine::Clock& _clock;
    fmt::memory_buffer _text;
};

std::string UnitName(UnitTag unit);
std::string_view DamageTypeName(DamageType type);

} // namespace Game::Battle

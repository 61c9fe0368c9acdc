#pragma once

#include "game/battle/session/DamageType.h"
#include "game/battle/session/IBattleEvents.h"

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Clock;
}

namespace Game::Battle {

// Records a match's events, each as it is told, and writes them as one line each,
// stamped with the game time:
//   "12.34 hit yours#3 Normal 42.0 hp=318.0"
// Units are "mine#<id>", "yours#<id>", "myKing" and "yourKing"; amounts have one
// decimal. The same match gives the same text byte for byte. The events are kept as
// plain records and put into words only when the text is asked for: a long match
// tells thousands of hits and most runs never read them.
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
    std::string Text() const;
    // The lines whose event word (after the time) is `word`.
    int Count(std::string_view word) const;

private:
    enum class Kind {
        Spawned,
        Hit,
        Missed,
        Healed,
        SkillFired,
        BuffChanged,
        Frozen,
        Died,
        KingInvincible,
        GameOver,
        CardEntered,
        CardsMerged,
        CardPlayed,
        SpellCast,
        Note,
    };

    // One event as told; which fields it uses depends on its kind.
    struct Record {
        double Time = 0.0;
        Kind What = Kind::Note;
        UnitTag Unit;
        bool Flag = false;
        int Numbers[4] {};
        float Amounts[2] {};
        DamageType Damage {};
        Meta::SkillType Skill {};
        std::size_t Note = 0; // index into _notes
    };

    Record& Add(Kind what);
    // The event word after the time ("hit", "buff+", "victory").
    static std::string_view Word(const Record& record);
    void Write(const Record& record, fmt::memory_buffer& out) const;

    const Engine::Clock& _clock;
    std::vector<Record> _records;
    std::vector<std::string> _notes;
};

std::string UnitName(UnitTag unit);
std::string_view DamageTypeName(DamageType type);

} // namespace Game::Battle

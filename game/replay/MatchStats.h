#pragma once

#include "engine/core/Time.h"
#include "game/battle/session/IBattleEvents.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class World;
}

namespace Game::Replay {

// What a match came to, summed up from its battle events: per hero kind and side,
// per side, per spell, and a timeline of the moments that shaped it. Damage dealt is
// credited to the unit or spell that struck; a hit with no striker (poison, skills'
// lingering effects) counts as the enemy side's other damage.
class MatchStats final : public Battle::IBattleEvents {
public:
    struct HeroLine {
        int Summons = 0;
        // Summons by star grade 1..3.
        std::array<int, 4> SummonsByStar {};
        double Dealt = 0;
        double Taken = 0;
        int Deaths = 0;
        // Skill fires by the star grade of the hero that fired.
        std::array<int, 4> SkillFiresByStar {};
    };
    struct SideLine {
        int Summons = 0;
        int ThreeStars = 0;
        int Merges = 0;
        int CardsPlayed = 0;
        double KingDealt = 0;
        double KingTaken = 0;
        double OtherDealt = 0;
        // The share of this side's damage that fever added.
        double FeverDealt = 0;
        int KingInvincibleUses = 0;
        // Times the side's summon row filled up (the opponent's row then stalls).
        int FullRows = 0;
    };
    struct SpellLine {
        int Casts = 0;
        int Targets = 0;
        // The cast's own strength times its targets: damage, freeze or poison seconds.
        double Value = 0;
        double Damage = 0;
        double FreezeSeconds = 0;
    };
    enum class Moment { Summon, Merge, Spell, Fever, KingInvincible, Press, End };
    struct TimelineEntry {
        double Seconds = 0;
        Moment Kind = Moment::Summon;
        bool IsMine = true;
        std::string Text;
        // For a King's invincibility: whether it begins here (else it ends).
        bool Begins = true;
    };
    struct End {
        bool Win = false;
        bool IsForceOver = false;
        double Seconds = 0;
    };

    // `startTicks`: the battle's time zero, that the timeline counts from.
    MatchStats(Engine::World& world, Engine::Ticks startTicks);

    // After each frame: notes the fever's start, which no event tells.
    void AfterFrame();
    // A press of the player's, for the timeline.
    void Pressed(const std::string& text);

    // Keyed by (side is mine, hero id).
    const std::map<std::pair<bool, int>, HeroLine>& Heroes() const { return _heroes; }
    const SideLine& Side(bool isMine) const { return _sides[isMine ? 0 : 1]; }
    // Keyed by (side is mine, spell trait id).
    const std::map<std::pair<bool, int>, SpellLine>& Spells() const { return _spells; }
    const std::vector<TimelineEntry>& Timeline() const { return _timeline; }
    const std::optional<End>& GetEnd() const { return _end; }
    const std::optional<double>& FeverAt() const { return _feverAt; }
    // The skills fired at least once.
    const std::set<int>& FiredSkills() const { return _firedSkills; }

    void Spawned(Battle::UnitTag unit, int characterId, int star, int level, float attack, float hp) override;
    void Hit(Battle::UnitTag target, Battle::DamageType type, float amount, float hpLeft) override;
    void Missed(Battle::UnitTag) override { }
    void Healed(Battle::UnitTag, float, float) override { }
    void SkillFired(Battle::UnitTag caster, int skillId) override;
    void BuffChanged(Battle::UnitTag, Meta::SkillType, int, bool, int) override { }
    void Frozen(Battle::UnitTag target, float seconds) override;
    void Died(Battle::UnitTag unit, bool isWin) override;
    void KingInvincible(bool isMine, bool isInvincible) override;
    void GameOver(bool isWin, bool isForceOver) override;
    void CardEntered(bool isMine, int characterId, int star, int slot) override;
    void CardsMerged(bool isMine, int slot, int star) override;
    void CardPlayed(bool isMine, int slot, int characterId, int star) override;
    void SpellCast(bool isMine, int spellId, float amount, int targets) override;

private:
    struct Unit {
        int CharacterId = 0;
        int Star = 1;
    };

    double Now() const;
    SideLine& SideOf(bool isMine) { return _sides[isMine ? 0 : 1]; }
    HeroLine* HeroOf(Battle::UnitTag unit);
    void Mark(Moment kind, bool isMine, std::string text, bool begins = true);

    Engine::World& _world;
    Engine::Ticks _startTicks;
    std::map<std::pair<bool, int>, Unit> _units; // by (side, registry identifier)
    std::map<std::pair<bool, int>, HeroLine> _heroes;
    std::array<SideLine, 2> _sides {};
    std::array<int, 2> _rowLength {};
    std::map<std::pair<bool, int>, SpellLine> _spells;
    std::vector<TimelineEntry> _timeline;
    std::optional<End> _end;
    std::optional<double> _feverAt;
    std::set<int> _firedSkills;
};

} // namespace Game::Replay

/*
 * Adds up battle events as they arrive, into per-hero, per-side and per-spell lines and a
 * timeline. A unit's Spawned has to come before its other events: it files the hero id and star
 * under (side, identifier), and Hit, SkillFired and Died find the hero line through that entry.
 * Kings are not filed, so their damage goes to the side's line instead. Who struck is read from
 * the StrikeScope current at the moment of the event, so Hit and Frozen have to be called while
 * that strike is still in progress.
 */
#include "game/replay/MatchStats.h"

#include "engine/core/World.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/session/Striker.h"
#include "game/meta/BaseRepository.h"
#include "game/values/GameRule.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::Replay {

namespace {

const char* SideName(bool isMine)
{
    return isMine ? "mine" : "yours";
}

} // namespace

MatchStats::MatchStats(Engine::World& world, Engine::Ticks startTicks)
    : _world(world)
    , _startTicks(startTicks)
{
}

double MatchStats::Now() const
{
    return Engine::TicksToSeconds(_world.GetClock().Now() - _startTicks);
}

void MatchStats::Mark(Moment kind, bool isMine, std::string text, bool begins)
{
    _timeline.push_back(TimelineEntry { Now(), kind, isMine, std::move(text), begins });
}

void MatchStats::AfterFrame()
{
    // Fever is polled once a frame, and `_feverAt` is set the first time only, so later fever
    // frames add no further entries.
    if (!_feverAt && Battle::BattleManager::IsFeverMode(_world)) {
        _feverAt = Now();
        Mark(Moment::Fever, true, "fever");
    }
}

void MatchStats::Pressed(const std::string& text)
{
    Mark(Moment::Press, true, text);
}

// Null for a unit that was not filed by Spawned, Kings included; callers then leave the hero lines
// alone. The pointer stays valid while other heroes are added, since a std::map does not move its
// nodes.
MatchStats::HeroLine* MatchStats::HeroOf(Battle::UnitTag unit)
{
    const auto found = _units.find({ unit.IsMine, unit.Identifier });
    if (found == _units.end()) {
        return nullptr;
    }
    return &_heroes[{ unit.IsMine, found->second.CharacterId }];
}

void MatchStats::Spawned(Battle::UnitTag unit, int characterId, int star, int, float, float)
{
    if (unit.IsKing()) {
        return;
    }
    _units[{ unit.IsMine, unit.Identifier }] = Unit { characterId, star };
    HeroLine& hero = _heroes[{ unit.IsMine, characterId }];
    ++hero.Summons;
    // The array has four slots so that the star is the index and slot 0 stays empty. The clamp
    // keeps a star outside 1..3 within the array: 0 counts as 1, 5 counts as 3.
    ++hero.SummonsByStar[static_cast<std::size_t>(std::clamp(star, 1, 3))];
    SideLine& side = SideOf(unit.IsMine);
    ++side.Summons;
    side.ThreeStars += star == Values::GameRule::maxStar ? 1 : 0;
    Mark(Moment::Summon, unit.IsMine,
        fmt::format("{} summons hero {} ({} star)", SideName(unit.IsMine), characterId, star));
}

void MatchStats::Hit(Battle::UnitTag target, Battle::DamageType, float amount, float)
{
    if (target.IsKing()) {
        SideOf(target.IsMine).KingTaken += amount;
    } else if (HeroLine* hero = HeroOf(target)) {
        hero->Taken += amount;
    }
    const bool strikerIsMine = !target.IsMine;
    if (Battle::BattleManager::IsFeverMode(_world)) {
        const double buff = Meta::BaseRepository::GetFeverModeDamageBuff();
        // Takes the fever's part back out of an amount that already holds it: with a buff of 0.5,
        // a hit of 150 was 100 before, so 50 is added. The same hit is also credited in full
        // below, so this overlaps the other totals and must not be summed with them.
        SideOf(strikerIsMine).FeverDealt += amount - amount / (1.0 + buff);
    }
    // A strike without a unit is a spell's. A striking unit that is neither a King nor filed by
    // Spawned gets no dealt damage, though the target's side is still counted above.
    const auto& striker = Battle::StrikeScope::Current(_world);
    if (!striker) {
        SideOf(strikerIsMine).OtherDealt += amount;
    } else if (!striker->Unit) {
        _spells[{ striker->IsMine, striker->SpellId }].Damage += amount;
    } else if (striker->Unit->IsKing()) {
        SideOf(striker->IsMine).KingDealt += amount;
    } else if (HeroLine* hero = HeroOf(*striker->Unit)) {
        hero->Dealt += amount;
    }
}

void MatchStats::SkillFired(Battle::UnitTag caster, int skillId)
{
    _firedSkills.insert(skillId);
    const auto found = _units.find({ caster.IsMine, caster.Identifier });
    if (HeroLine* hero = HeroOf(caster); hero != nullptr && found != _units.end()) {
        ++hero->SkillFiresByStar[static_cast<std::size_t>(std::clamp(found->second.Star, 1, 3))];
    }
}

void MatchStats::Frozen(Battle::UnitTag, float seconds)
{
    const auto& striker = Battle::StrikeScope::Current(_world);
    // Only freezes by spells are summed; one caused by a unit leaves no trace here.
    if (striker && !striker->Unit) {
        _spells[{ striker->IsMine, striker->SpellId }].FreezeSeconds += seconds;
    }
}

void MatchStats::Died(Battle::UnitTag unit, bool)
{
    if (unit.IsKing()) {
        return;
    }
    if (HeroLine* hero = HeroOf(unit)) {
        ++hero->Deaths;
    }
}

void MatchStats::KingInvincible(bool isMine, bool isInvincible)
{
    if (isInvincible) {
        ++SideOf(isMine).KingInvincibleUses;
    }
    Mark(Moment::KingInvincible, isMine,
        fmt::format("{} King {}", SideName(isMine), isInvincible ? "turns invincible" : "can be hit again"),
        isInvincible);
}

void MatchStats::GameOver(bool isWin, bool isForceOver)
{
    // In the timeline entry the result stands in for the side, so a loss is filed as the
    // opponent's moment.
    _end = End { isWin, isForceOver, Now() };
    Mark(Moment::End, isWin, fmt::format("{} by {}", isWin ? "win" : "loss", isForceOver ? "time-out" : "King kill"));
}

void MatchStats::CardEntered(bool isMine, int, int, int slot)
{
    int& length = _rowLength[isMine ? 0 : 1];
    const int before = length;
    // Slots count from 0, so a card at slot 4 means a row of at least 5. A full row is counted
    // only on the step from below the limit to it; another card entering a row that is still full
    // adds nothing.
    length = std::max(length, slot + 1);
    if (before < Values::GameRule::maxDeckCount && length >= Values::GameRule::maxDeckCount) {
        ++SideOf(isMine).FullRows;
    }
}

void MatchStats::CardsMerged(bool isMine, int slot, int star)
{
    int& length = _rowLength[isMine ? 0 : 1];
    // A merge leaves one card fewer, so a full row can fill up, and be counted, again.
    length = std::max(0, length - 1);
    ++SideOf(isMine).Merges;
    Mark(Moment::Merge, isMine, fmt::format("{} merges slot {} to {} stars", SideName(isMine), slot, star));
}

void MatchStats::CardPlayed(bool isMine, int, int, int)
{
    int& length = _rowLength[isMine ? 0 : 1];
    length = std::max(0, length - 1);
    ++SideOf(isMine).CardsPlayed;
}

void MatchStats::SpellCast(bool isMine, int spellId, float amount, int targets)
{
    SpellLine& spell = _spells[{ isMine, spellId }];
    ++spell.Casts;
    spell.Targets += targets;
    // A strength of 2.5 on 4 targets adds 10; a cast that reaches nobody still counts as a cast
    // but adds 0.
    spell.Value += static_cast<double>(amount) * targets;
    Mark(Moment::Spell, isMine, fmt::format("{} casts spell {} on {} heroes", SideName(isMine), spellId, targets));
}

} // namespace Game::Replay

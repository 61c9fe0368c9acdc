#pragma once

#include "game/app/ScriptedPlayer.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

enum class EndReason { KingKill = 0, TimeOut = 1, GiveUp = 2, None = 3 };

// What one simulated match is played with.
struct MatchSetup {
    std::uint64_t Seed = 1;
    int AILevel = 1;
    App::ScriptedPlayer::Policy Policy = App::ScriptedPlayer::Policy::Sensible;
    std::vector<int> Deck; // empty: the new player's deck
    int HeroLevel = 0; // 0: the new player's levels
    std::map<int, int> Traits; // trait id to level
    int GiveUpAtSecond = -1; // the scripted player gives up and leaves then
};

// One hero kind's part in a match, on one side.
struct HeroUse {
    int Summons = 0;
    double Damage = 0;
    int Deaths = 0;
    std::array<int, 3> SkillFiresByStar {}; // stars 1..3
};

struct SpellUse {
    int Casts = 0;
    double Value = 0;
};

// What it came to, from battle start to the applied result.
struct MatchOutcome {
    bool Win = false;
    EndReason Reason = EndReason::None;
    int AILevel = 1; // the level the match was played at
    int Seconds = 0; // on the match clock
    int SummonsMine = 0;
    int SummonsYours = 0;
    int ThreeStarMine = 0;
    int MergesMine = 0;
    int MergesYours = 0;
    // Times the opponent's row filled up, so its new cards waited.
    int FullRowsYours = 0;
    int InvincibleMine = 0;
    int InvincibleYours = 0;
    std::vector<int> DeckMine;
    std::vector<int> DeckYours;
    // Keyed by (side is mine, hero id) and (side is mine, spell trait id).
    std::map<std::pair<bool, int>, HeroUse> Heroes;
    std::map<std::pair<bool, int>, SpellUse> Spells;
    std::set<int> FiredSkills;
    // The skills of the heroes in both decks.
    std::set<int> FieldedSkills;

    // One line of text that FromLine reads back exactly.
    std::string ToLine() const;
    static MatchOutcome FromLine(const std::string& line);
};

// One whole match in a game of its own over a fresh user folder under `scratch`.
MatchOutcome RunMatch(const MatchSetup& setup, const std::filesystem::path& scratch);

// The seed of match `index` of a run seeded with `runSeed`.
std::uint64_t MatchSeed(std::uint64_t runSeed, int index);

// `matches` matches in a row by one player from `setup`'s start, each in a game of its
// own over the same user folder, so the save carries from one to the next (the AI
// level moves by its rule); match i is seeded with MatchSeed(setup.Seed, i).
std::vector<MatchOutcome> RunCareer(const MatchSetup& setup, int matches, const std::filesystem::path& scratch);

} // namespace Sim

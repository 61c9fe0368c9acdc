#pragma once

#include "MatchRun.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

// One hero kind on one side over the matches of a level.
struct HeroSummary {
    int Matches = 0; // matches whose deck held it
    int Wins = 0; // of those, won by its side
    double SummonsPerMatch = 0;
    double DamagePerMatch = 0;
    double DeathsPerMatch = 0;
    std::array<int, 3> SkillFiresByStar {};
    // Its side's win rate with it in the deck over its side's win rate in all matches.
    double WinningDeckPresence = 0;
};

struct SpellSummary {
    double CastsPerMatch = 0;
    double ValuePerCast = 0;
};

// The matches of one AI level, summed up.
struct LevelSummary {
    int AILevel = 1;
    int Matches = 0;
    int Wins = 0;
    double WinLow = 0; // 95 % Wilson interval of the win rate
    double WinHigh = 0;
    int KingKills = 0;
    int TimeOuts = 0;
    int GiveUps = 0;
    double SecondsMean = 0;
    int SecondsP50 = 0;
    int SecondsP90 = 0;
    double SummonsMine = 0;
    double SummonsYours = 0;
    double ThreeStarShare = 0; // of the player's summons
    double MergesMine = 0;
    double MergesYours = 0;
    double FullRowStalls = 0; // of the opponent's row, per match
    double InvincibleMine = 0; // King invincibility uses per match
    double InvincibleYours = 0;
    std::map<std::pair<bool, int>, HeroSummary> Heroes;
    std::map<std::pair<bool, int>, SpellSummary> Spells;
    // Skills of the heroes fielded that fired in none of the matches.
    std::set<int> NeverFired;

    static LevelSummary Of(int aiLevel, const std::vector<MatchOutcome>& outcomes);
};

enum class Format { Table, Csv, Json };

std::string Render(const std::vector<LevelSummary>& levels, Format format);

} // namespace Sim

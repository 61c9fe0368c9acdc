#pragma once

#include "MatchRun.h"

#include <string>
#include <vector>

namespace Sim {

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

    static LevelSummary Of(int aiLevel, const std::vector<MatchOutcome>& outcomes);
};

enum class Format { Table, Csv, Json };

std::string Render(const std::vector<LevelSummary>& levels, Format format);

} // namespace Sim

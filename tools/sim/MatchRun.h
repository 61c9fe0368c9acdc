#pragma once

#include "game/app/ScriptedPlayer.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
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
};

// What it came to, from battle start to the applied result.
struct MatchOutcome {
    bool Win = false;
    EndReason Reason = EndReason::None;
    int Seconds = 0; // on the match clock
    int SummonsMine = 0;
    int SummonsYours = 0;
    int ThreeStarMine = 0;

    std::string ToLine() const;
    static MatchOutcome FromLine(const std::string& line);
};

// One whole match in a game of its own over a fresh user folder under `scratch`.
MatchOutcome RunMatch(const MatchSetup& setup, const std::filesystem::path& scratch);

} // namespace Sim

#pragma once

#include "game/services/IRankingAPI.h"

namespace Services {

// No leaderboard: a score posted here goes nowhere.
class NoRanking final : public IRankingAPI {
public:
    void SetRank() override { }
};

} // namespace Services

#pragma once

namespace Services {

// The leaderboard.
class IRankingAPI {
public:
    virtual ~IRankingAPI() = default;
    // Posts the current score and tier of the player.
    virtual void SetRank() = 0;
};

} // namespace Services

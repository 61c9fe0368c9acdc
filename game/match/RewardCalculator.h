#pragma once

#include <vector>

namespace Game::Match {

// The gold of the three result boxes: the player's battle-level rewards raised by the
// percentage that the extra-gold trait gives at the player's level of it.
class RewardCalculator {
public:
    static constexpr int ExtraGoldTrait = 16;

    static std::vector<int> GetRewards();
    // `rewards` raised by `percent` percent, each truncated to a whole number.
    static std::vector<int> Raise(const std::vector<int>& rewards, float percent);
};

} // namespace Game::Match

/*
 * Looks up the saved level of the extra-gold trait, turns it into a percentage and scales each
 * battle-level reward by it.
 */
#include "game/match/RewardCalculator.h"

#include "game/meta/TraitRepository.h"
#include "game/save/LevelRepository.h"
#include "game/save/TraitPointRepository.h"
#include "game/save/UserDB.h"

namespace Game::Match {

std::vector<int> RewardCalculator::GetRewards()
{
    const int level = Save::UserDB::TraitPoint().GetLevel(ExtraGoldTrait);
    return Raise(Save::UserDB::Level().GetRewards(), Meta::TraitRepository::GetCountsAtLevel(ExtraGoldTrait, level));
}

std::vector<int> RewardCalculator::Raise(const std::vector<int>& rewards, float percent)
{
    std::vector<int> raised;
    raised.reserve(rewards.size());
    for (const int reward : rewards) {
        // The small lift keeps 110.0 from coming out as 109.9999 and losing a coin.
        raised.push_back(static_cast<int>(0.001 + (1.0 + static_cast<double>(percent) * 0.01) * reward));
    }
    return raised;
}

} // namespace Game::Match

/*
 * Questions about the player's levels are answered by joining the saved level data with the
 * matching table rows. Construction must come after the score has been loaded and clamped, because
 * it derives the battle level from it. Match results enter through BattleResult, which updates the
 * data and then the leaderboard. Score rewards are only checked here; claiming one means the
 * caller moves the reward level on.
 */
#include "game/save/LevelRepository.h"

#include "game/meta/AIRepository.h"
#include "game/meta/AccountLevelRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/ScoreRewardsRepository.h"
#include "game/meta/ShopLevelRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/services/GameServices.h"

namespace Save {

LevelRepository::LevelRepository(LevelData& level, Services::IRankingAPI& rankingAPI)
    : _level(level)
    , _rankingAPI(rankingAPI)
{
    // The second flag makes the search start from level 1 and skips the rewards for reaching a
    // tier.
    _level.SetBattleLevel(true, true);
}

bool LevelRepository::IsMaxLevel() const
{
    return _level.Level() == Meta::AccountLevelRepository::GetMaxLevel();
}

const Meta::BattleLevelMeta& LevelRepository::GetBattle() const
{
    return Meta::BattleLevelRepository::Get(_level.BattleLevel());
}

std::vector<int> LevelRepository::GetRewards() const
{
    const auto& row = GetBattle();
    return { row.Reward1, row.Reward2, row.Reward3 };
}

int LevelRepository::GetKing(bool isMine) const
{
    if (isMine) {
        return Meta::BattleLevelRepository::GetKing(_level.BattleLevel());
    }
    return Meta::AIRepository::Get(UserDB::Battle().GetAI()).King;
}

int LevelRepository::GetBonusOrPenaltyScore(bool isWin) const
{
    return GetBonusOrPenaltyScore(isWin, UserDB::Battle().GetAI());
}

int LevelRepository::GetBonusOrPenaltyScore(bool isWin, int aiId) const
{
    // The AI's tier sets the adjustment, not the player's own: a winning base of 30 and a bonus of
    // 5 give 35. A loss subtracts the penalty from the losing base.
    const auto& posed = Meta::BattleLevelRepository::Get(Meta::AIRepository::Get(aiId).Tier);
    return isWin ? Meta::BaseRepository::GetScore(true) + posed.ScoreBonus
                 : Meta::BaseRepository::GetScore(false) - posed.ScorePenalty;
}

void LevelRepository::BattleResult(bool isWin, int score)
{
    // The score is applied before the rank call, and a loss adds no experience. The score is used
    // as given, so its sign must already suit the result.
    _level.AddScoreAndExp(score, isWin ? Meta::BaseRepository::GetWinExp() : 0);
    // Only a signed-in player is on the leaderboard.
    if (SaveRepository::Instance().IsGoogle()) {
        _rankingAPI.SetRank();
    }
}

int LevelRepository::GetMaxEnergy() const
{
    // This is the account level's share only; EnergyCalculator::GetMaxEnergy adds the trait to it.
    return Meta::AccountLevelRepository::GetMaxEnergy(_level.Level());
}

const Meta::ShopLevelMeta& LevelRepository::GetShopMeta() const
{
    return Meta::ShopLevelRepository::Get(_level.Level());
}

int LevelRepository::GetNextShopSlotLevel() const
{
    return Meta::ShopLevelRepository::GetNextSlotLevel(_level.Level());
}

bool LevelRepository::IsMaxScoreRewardLevel() const
{
    // The reward level names the next reward to claim, so with 10 rewards the value 11 means all
    // are taken.
    return _level.ScoreRewardLevel() > Meta::ScoreRewardsRepository::GetMaxLevel();
}

bool LevelRepository::CanGetScoreReward() const
{
    // The maximum is tested first because the table has no row for a level past its last reward.
    return !IsMaxScoreRewardLevel()
        && _level.Score() >= Meta::ScoreRewardsRepository::Get(_level.ScoreRewardLevel()).GoalScore;
}

} // namespace Save

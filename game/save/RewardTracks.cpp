/*
 * Answers the lobby's questions about the daily and score rewards, holding no state of its own:
 * everything is read from and written to the records behind `UserDB`, with the reward rows coming
 * from the meta repositories. Claiming a score reward grants it, raises the reward level and then
 * saves, so the next progress query measures toward the following goal.
 */
#include "game/save/RewardTracks.h"

#include "game/meta/DailyRewardRepository.h"
#include "game/meta/ScoreRewardsRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"

namespace Save {

namespace {

constexpr int dailyRewardDays = 7;

} // namespace

const Meta::DailyRewardMeta* RewardTracks::DailyRewardCheck()
{
    if (!UserDB::Currency().CheckDailyLogin()) {
        return nullptr;
    }
    // Read only after the login check has passed, so the day matches the reward just granted.
    const int day = UserDB::Record().GetAsInt(RecordType::LoginDay);
    if (day < 1 || day > dailyRewardDays) {
        return nullptr;
    }
    return &Meta::DailyRewardRepository::Get(day);
}

RewardTracks::ScoreProgress RewardTracks::GetScoreProgress()
{
    LevelRepository& level = UserDB::Level();
    ScoreProgress progress;
    progress.Score = level.GetScore();
    if (level.IsMaxScoreRewardLevel()) {
        progress.AllClaimed = true;
        // Leaves `Goal` at 0 and `Fill` at its default 1, a full slider.
        return progress;
    }
    const int rewardLevel = level.GetScoreRewardLevel();
    progress.Goal = Meta::ScoreRewardsRepository::Get(rewardLevel).GoalScore;
    progress.PreviousGoal = rewardLevel == 1 ? 0 : Meta::ScoreRewardsRepository::Get(rewardLevel - 1).GoalScore;
    const int span = progress.Goal - progress.PreviousGoal;
    // With goals 100 and 300, a score of 150 gives 50 / 200 = 0.25. The cast keeps the fraction,
    // and a span of zero or less shows full instead of dividing by it.
    progress.Fill = span > 0 ? static_cast<double>(progress.Score - progress.PreviousGoal) / span : 1.0;
    return progress;
}

const Meta::ScoreRewardsMeta* RewardTracks::ClaimScoreReward()
{
    LevelRepository& level = UserDB::Level();
    if (!level.CanGetScoreReward()) {
        return nullptr;
    }
    const int rewardLevel = level.GetScoreRewardLevel();
    // Taken before the level moves on, so the caller gets the claimed row and not the next one.
    const Meta::ScoreRewardsMeta& row = Meta::ScoreRewardsRepository::Get(rewardLevel);
    UserDB::Currency().GetReward(row.RewardType, row.RewardCounts, row.RewardValue);
    level.SetScoreRewardLevel(rewardLevel + 1);
    // Gemstone rewards ask for no save of their own.
    SaveRepository::Instance().Save();
    return &row;
}

} // namespace Save

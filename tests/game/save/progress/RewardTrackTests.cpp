/*
 * Checks the two reward tracks against a fresh player: one reward per login day for the first
 * seven, and one per score goal. Each test arranges the player through ProgressGame, asks
 * RewardTracks for a reward, then reads the outcome back from the UserDB repositories, so both the
 * returned row and the granted currency are covered. The amounts depend on the fixture sheets.
 * Balances are read before each grant and compared as differences, so starting amounts don't
 * matter.
 */
#include "ProgressGame.h"
#include "game/meta/DailyRewardMeta.h"
#include "game/meta/ScoreRewardsMeta.h"
#include "game/save/RewardTracks.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

namespace {

using ProgressTest::At;
using Save::ObserverType;
using Save::RewardTracks;
using Save::UserDB;

// The fixture's daily rewards: gold of 100 times the day, except day 3 (5 energy) and
// day 6 (30 gemstones of hero 3). Score rewards: 1,000 gold at 500, 25 gemstones of
// hero 2 at 1,000, 3,000 gold at 2,000.
struct LoginStep {
    const char* Now;
    int Day; // the reward row shown, 0 for none
    // The running count of login days after the step. It can rise while Day is 0, as on the eighth
    // day.
    int LoginDays;
};

TEST(DailyReward, WalksTheFirstSevenLoginDays)
{
    // The player is created at the very moment of the first step, so the first check also proves
    // that the creation day itself counts as login day 1.
    ProgressTest::ProgressGame game(std::map<std::string, std::string> {}, At("2022-07-01T08:00:00+09:00"));
    const LoginStep walk[] = {
        { "2022-07-01T08:00:00+09:00", 1, 1 },
        { "2022-07-01T23:59:59+09:00", 0, 1 }, // the same calendar day
        { "2022-07-04T00:00:00+09:00", 2, 2 }, // two days skipped: still the next reward
        { "2022-07-05T10:00:00+09:00", 3, 3 },
        { "2022-07-05T11:00:00+09:00", 0, 3 },
        { "2022-07-06T00:00:01+09:00", 4, 4 },
        { "2022-07-20T12:00:00+09:00", 5, 5 },
        { "2022-07-21T12:00:00+09:00", 6, 6 },
        { "2022-07-22T12:00:00+09:00", 7, 7 },
        { "2022-07-23T12:00:00+09:00", 0, 8 }, // an eighth login day grants nothing
        { "2022-07-24T12:00:00+09:00", 0, 9 },
    };
    for (const LoginStep& step : walk) {
        SCOPED_TRACE(step.Now);
        // The steps share one player and build on each other, so their order matters and none can
        // be run alone.
        game.Clock().Set(At(step.Now));
        const auto gold = UserDB::Currency().GetGold();
        const int gemstones = UserDB::Hero().GetHero(3).Gemstone();

        const Meta::DailyRewardMeta* shown = RewardTracks::DailyRewardCheck();

        EXPECT_EQ(shown == nullptr ? 0 : shown->Id, step.Day);
        EXPECT_EQ(UserDB::Record().GetAsInt(Save::RecordType::LoginDay), step.LoginDays);
        // Days 3 and 6 pay something other than gold, so gold must stand still on them. Day 4 adds
        // 100 * 4 = 400, and a step showing no reward adds 0.
        const bool goldDay = step.Day != 0 && step.Day != 3 && step.Day != 6;
        EXPECT_EQ(UserDB::Currency().GetGold(), gold + (goldDay ? 100 * step.Day : 0));
        EXPECT_EQ(UserDB::Hero().GetHero(3).Gemstone(), gemstones + (step.Day == 6 ? 30 : 0));
    }
}

struct ScoreCase {
    const char* Name;
    int Score;
    // The level to be claimed next, not the last one claimed: 1 means nothing is claimed yet, and
    // 4 is one past the fixture's third and last goal.
    int RewardLevel;
    bool AllClaimed;
    int Goal;
    int PreviousGoal;
    // (Score - PreviousGoal) / (Goal - PreviousGoal). For 900 between 500 and 1,000 that is 400 /
    // 500 = 0.8.
    double Fill;
    bool CanClaim;
};

class ScoreProgress : public ::testing::TestWithParam<ScoreCase> { };

TEST_P(ScoreProgress, ShowsTheWayToTheNextGoal)
{
    const ScoreCase& c = GetParam();
    ProgressTest::ProgressGame game;
    game.SetScore(c.Score);
    UserDB::Level().SetScoreRewardLevel(c.RewardLevel);

    const auto progress = RewardTracks::GetScoreProgress();

    EXPECT_EQ(progress.AllClaimed, c.AllClaimed);
    EXPECT_EQ(progress.Score, c.Score);
    EXPECT_EQ(progress.Goal, c.Goal);
    EXPECT_EQ(progress.PreviousGoal, c.PreviousGoal);
    EXPECT_DOUBLE_EQ(progress.Fill, c.Fill);
    EXPECT_EQ(UserDB::Level().CanGetScoreReward(), c.CanClaim);
}

// A score of 400 with the 500 goal already claimed gives (400 - 500) / 500 = -0.2, so Fill isn't
// clamped at zero. With everything claimed both goals are 0, and Fill is a plain 1.0 rather than a
// division by zero.
INSTANTIATE_TEST_SUITE_P(Levels, ScoreProgress,
    ::testing::Values(ScoreCase { "FirstGoalAhead", 250, 1, false, 500, 0, 0.5, false },
        ScoreCase { "SecondGoalAhead", 900, 2, false, 1000, 500, 0.8, false },
        ScoreCase { "GoalReached", 1000, 2, false, 1000, 500, 1.0, true },
        ScoreCase { "FellBelowAClaimedGoal", 400, 2, false, 1000, 500, -0.2, false },
        ScoreCase { "AllClaimed", 5000, 4, true, 0, 0, 1.0, false }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ScoreReward, ClaimsEachLevelOnceInOrder)
{
    ProgressTest::ProgressGame game;
    ProgressTest::RecordingObserver seen;
    UserDB::Level().Get().Attach(seen);
    const auto gold = UserDB::Currency().GetGold();
    const int gemstones = UserDB::Hero().GetHero(2).Gemstone();
    game.SetScore(499);
    EXPECT_EQ(RewardTracks::ClaimScoreReward(), nullptr);

    // 1,200 passes the first two goals at once, yet each call claims one level only, so two calls
    // are needed.
    game.SetScore(1200);
    const Meta::ScoreRewardsMeta* first = RewardTracks::ClaimScoreReward();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id, 1);
    EXPECT_EQ(UserDB::Currency().GetGold(), gold + 1000);
    EXPECT_EQ(UserDB::Level().GetScoreRewardLevel(), 2);
    // The whole list is compared, so neither the score changes nor the refused claim at 499 may
    // announce anything on this record.
    EXPECT_EQ(seen.Types, std::vector<ObserverType> { ObserverType::ScoreRewards });

    const Meta::ScoreRewardsMeta* second = RewardTracks::ClaimScoreReward();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Id, 2);
    EXPECT_EQ(UserDB::Hero().GetHero(2).Gemstone(), gemstones + 25);

    // 1,200 is short of the third goal; a lower score never takes a claim back.
    EXPECT_EQ(RewardTracks::ClaimScoreReward(), nullptr);
    game.SetScore(100);
    EXPECT_EQ(UserDB::Level().GetScoreRewardLevel(), 3);

    game.SetScore(2000);
    ASSERT_NE(RewardTracks::ClaimScoreReward(), nullptr);
    EXPECT_TRUE(UserDB::Level().IsMaxScoreRewardLevel());
    EXPECT_EQ(RewardTracks::ClaimScoreReward(), nullptr);
    // 1,000 from the first goal and 3,000 from the third; the second paid gemstones.
    EXPECT_EQ(UserDB::Currency().GetGold(), gold + 4000);
}

} // namespace

/*
 * Follows the mission chain through its cycle: Do counts towards the goal of the current mission,
 * GetReward pays a completed one and moves on to the next row, and observers and confirm messages
 * tell what happened. Each test builds its ProgressGame before it touches UserDB, because the
 * repositories are filled by that game. Later rows are reached either by claiming the earlier ones
 * or by the cheat that jumps to an id. Amounts are compared with values read just before the step
 * under test.
 */
#include "ProgressGame.h"
#include "game/meta/MissionMeta.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

namespace {

using Meta::MissionType;
using Save::ObserverType;
using Save::UserDB;

// The fixture chain: 1 FinishBattle goal 3 (100 gold), 2 AccountLevel goal 5 (10
// gemstones of hero 2), 3 AccountLevel goal 3 (4 energy), 4 TraitPoint goal 2 (50 gold),
// 5 BuyGemstone goal 5 (70 gold).
constexpr int missionCompleteText = 42;

// Fetches the data anew on each call, so a check after a claim sees the mission that is current by
// then.
Save::MissionData& Mission()
{
    return UserDB::Mission().GetMission();
}

// A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
void Claim(MissionType type)
{
    ASSERT_NE(UserDB::Mission().GetReward(type), nullptr);
}

TEST(MissionCount, CompletesOnceAndStopsCounting)
{
    ProgressTest::ProgressGame game;
    ProgressTest::RecordingObserver seen;
    Mission().Attach(seen);
    UserDB::Mission().Do(MissionType::FinishBattle, 1);
    UserDB::Mission().Do(MissionType::FinishBattle, 1);
    EXPECT_FALSE(Mission().IsComplete());
    EXPECT_TRUE(game.Confirms().empty());

    UserDB::Mission().Do(MissionType::FinishBattle, 1);
    // The goal of 3 was met by the call before, so this fourth one must add nothing: no count, no
    // second message, no notification.
    UserDB::Mission().Do(MissionType::FinishBattle, 1);

    EXPECT_TRUE(Mission().IsComplete());
    EXPECT_EQ(Mission().Count(), 3);
    EXPECT_EQ(game.Confirms(), std::vector<int> { missionCompleteText });
    // The third battle reports the completion before its count, so an observer told of
    // MissionComplete has one more MissionCount to come.
    EXPECT_EQ(seen.Types,
        (std::vector<ObserverType> { ObserverType::MissionCount, ObserverType::MissionCount,
            ObserverType::MissionComplete, ObserverType::MissionCount }));
}

TEST(MissionCount, OtherTypesAreIgnored)
{
    ProgressTest::ProgressGame game;
    UserDB::Mission().Do(MissionType::KillEnemy, 5);
    // The type belongs to mission 2, but only the current mission counts, and that is still
    // mission 1.
    UserDB::Mission().Do(MissionType::AccountLevel, 1);
    EXPECT_EQ(Mission().Count(), 0);
}

TEST(MissionClaim, WrongTypeOrIncompleteGrantsNothing)
{
    ProgressTest::ProgressGame game;
    const auto gold = UserDB::Currency().GetGold();
    // The type is right but the count is 0 of 3; after the three battles below the mission is
    // complete and the type is wrong instead. Both must leave id and gold alone.
    EXPECT_EQ(UserDB::Mission().GetReward(MissionType::FinishBattle), nullptr);
    UserDB::Mission().Do(MissionType::FinishBattle, 3);
    EXPECT_EQ(UserDB::Mission().GetReward(MissionType::KillEnemy), nullptr);
    EXPECT_EQ(Mission().Id(), 1);
    EXPECT_EQ(UserDB::Currency().GetGold(), gold);
}

TEST(MissionClaim, GrantsTheRewardAndMovesOn)
{
    ProgressTest::ProgressGame game;
    UserDB::Mission().Do(MissionType::FinishBattle, 3);
    const auto gold = UserDB::Currency().GetGold();
    ProgressTest::RecordingObserver seen;
    // Attached after the counting, so that the list holds only what the claim itself sends: one
    // Mission, with no separate MissionCount for the new row.
    Mission().Attach(seen);

    const Meta::MissionMeta* row = UserDB::Mission().GetReward(MissionType::FinishBattle);

    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Id, 1);
    EXPECT_EQ(UserDB::Currency().GetGold(), gold + 100);
    EXPECT_EQ(Mission().Id(), 2);
    EXPECT_EQ(Mission().Mission(), MissionType::AccountLevel);
    EXPECT_EQ(seen.Types, std::vector<ObserverType> { ObserverType::Mission });
    // The same claim again finds an AccountLevel mission in place, so the reward cannot be taken
    // twice.
    EXPECT_EQ(UserDB::Mission().GetReward(MissionType::FinishBattle), nullptr);
}

// Claiming mission 1 moves to mission 2, an AccountLevel mission with goal 5, whose
// count starts at the account level.
struct AccountLevelCase {
    const char* Name;
    int LevelAtClaim;
    int LevelLater; // 0: no level-up afterwards
    int ShownCount;
    bool Complete;
    int Messages; // confirm messages after the claim
};

class AccountLevelMission : public ::testing::TestWithParam<AccountLevelCase> { };

TEST_P(AccountLevelMission, CountsTheAccountLevel)
{
    const AccountLevelCase& c = GetParam();
    ProgressTest::ProgressGame game;
    game.SetAccountLevel(c.LevelAtClaim);
    UserDB::Mission().Do(MissionType::FinishBattle, 3);
    // Completing mission 1 has already shown a message; only those that come after this point
    // belong to the case.
    const std::size_t messagesBefore = game.Confirms().size();
    Claim(MissionType::FinishBattle);
    if (c.LevelLater != 0) {
        game.SetAccountLevel(c.LevelLater);
        // For this type the amount is not added: claimed at level 2 and raised to 6, the mission
        // shows 6 and not 2 + 1. SetAccountLevel alone only writes the level, so this call is what
        // makes the mission read it.
        UserDB::Mission().Do(MissionType::AccountLevel, 1);
    }
    EXPECT_EQ(Mission().Count(), c.ShownCount);
    EXPECT_EQ(Mission().IsComplete(), c.Complete);
    EXPECT_EQ(static_cast<int>(game.Confirms().size() - messagesBefore), c.Messages);
}

// A level of 5 or more at the claim completes mission 2 on arrival without a message. Reaching the
// goal by a later level-up, from 2 to 6, shows one.
INSTANTIATE_TEST_SUITE_P(Levels, AccountLevelMission,
    ::testing::Values(AccountLevelCase { "BelowGoal", 2, 0, 2, false, 0 },
        AccountLevelCase { "PastGoalAtClaimCompletesSilently", 7, 0, 7, true, 0 },
        AccountLevelCase { "AtGoalAtClaim", 5, 0, 5, true, 0 },
        AccountLevelCase { "LevelUpBelowGoal", 2, 4, 4, false, 0 },
        AccountLevelCase { "LevelUpReplacesTheCount", 2, 6, 6, true, 1 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MissionChain, AccountLevelStepsCanCompleteInARow)
{
    ProgressTest::ProgressGame game;
    // Level 6 is past both goals, 5 and 3, so missions 2 and 3 are complete as soon as they arrive
    // and can be claimed without another Do.
    game.SetAccountLevel(6);
    UserDB::Mission().Do(MissionType::FinishBattle, 3);
    Claim(MissionType::FinishBattle);
    const int gemstones = UserDB::Hero().GetHero(2).Gemstone();
    const int energy = UserDB::Currency().GetEnergy();

    Claim(MissionType::AccountLevel);
    EXPECT_EQ(UserDB::Hero().GetHero(2).Gemstone(), gemstones + 10);
    EXPECT_EQ(Mission().Id(), 3);
    EXPECT_TRUE(Mission().IsComplete());

    Claim(MissionType::AccountLevel);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), energy + 4);
    EXPECT_EQ(Mission().Id(), 4);
    EXPECT_EQ(Mission().Mission(), MissionType::TraitPoint);
    EXPECT_EQ(Mission().Count(), 0);
}

TEST(MissionChain, TraitMissionCountsTheTotalTraitLevel)
{
    ProgressTest::ProgressGame game;
    UserDB::Mission().CheatMoveMissionTo(4);
    UserDB::TraitPoint().AddPoint(5);
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(4));
    // The test makes no Do call here; levelling a trait feeds the mission by itself.
    EXPECT_EQ(Mission().Count(), 1);
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(4));
    EXPECT_EQ(Mission().Count(), 2);
    EXPECT_TRUE(Mission().IsComplete());
}

TEST(MissionChain, GemstoneShopPurchasesCountTheirGemstones)
{
    ProgressTest::ProgressGame game;
    UserDB::Mission().CheatMoveMissionTo(5);
    game.SetGold(1'000'000);
    // Read before the purchase, as the expected count: the mission grows by the gemstones in the
    // offer, not by 1 for each purchase.
    const int count = UserDB::Currency().Get().Shop().At(1, "offer").Count();
    UserDB::Currency().BuyStuff(1);
    EXPECT_EQ(Mission().Count(), count);
}

TEST(MissionChain, PastTheLastRowEverythingIsIgnored)
{
    ProgressTest::ProgressGame game;
    UserDB::Mission().CheatMoveMissionTo(5);
    UserDB::Mission().Do(MissionType::BuyGemstone, 5);
    Claim(MissionType::BuyGemstone);
    EXPECT_EQ(Mission().Mission(), MissionType::Finish);

    const auto gold = UserDB::Currency().GetGold();
    const int count = Mission().Count();
    UserDB::Mission().Do(MissionType::BuyGemstone, 5);
    // Finish equals the current type here, so a match of types alone must not be enough to count
    // or to pay.
    UserDB::Mission().Do(MissionType::Finish, 5);
    EXPECT_EQ(Mission().Count(), count);
    EXPECT_EQ(UserDB::Mission().GetReward(MissionType::Finish), nullptr);
    EXPECT_EQ(UserDB::Currency().GetGold(), gold);
}

TEST(MissionLoad, KeepsTheSavedCountAndRecomputesCompletion)
{
    ProgressTest::ProgressGame game;
    Mission().FromJson({ { "_id", 1 }, { "_count", 3 } });
    // The JSON holds only id and count. Building a repository over the data is the step that works
    // out the type and the completion, 3 of 3 here, so this object matters although it is not used
    // again.
    const Save::ProgressRepository reloaded(Mission());
    EXPECT_EQ(Mission().Count(), 3);
    EXPECT_TRUE(Mission().IsComplete());
    EXPECT_EQ(Mission().Mission(), MissionType::FinishBattle);
}

} // namespace

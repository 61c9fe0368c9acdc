/*
 * Checks the progress tables (battle and account levels, shop, pass, missions) and the random
 * draws of bots and gemstone counts against the fixture workbook. Most tests list inputs around a
 * table's limits with the expected row, so the behaviour below the first row, exactly on a limit
 * and past the last one can be read from the cases. Random draws are repeated and collected in a
 * set, which is then compared with the full range.
 */
#include "DesignDataFixture.h"
#include "game/meta/AIRepository.h"
#include "game/meta/AISummonPrRepository.h"
#include "game/meta/AccountLevelRepository.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/BotRepository.h"
#include "game/meta/CharacterLevelRepository.h"
#include "game/meta/DailyRewardRepository.h"
#include "game/meta/InAppProductRepository.h"
#include "game/meta/KingRepository.h"
#include "game/meta/MissionRepository.h"
#include "game/meta/PassRepository.h"
#include "game/meta/ScoreRewardsRepository.h"
#include "game/meta/ShopLevelRepository.h"
#include "game/meta/ShopSlotRepository.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// GoogleTest builds a new fixture for each test, so the score that a bot draw writes into its row
// does not reach another test.
class LaddersTest : public ::testing::Test {
protected:
    Testing::DesignDataFixture fixture;
};

TEST_F(LaddersTest, BattleLevelForScore)
{
    // Ranges 0..99, 100..199, 200..299.
    struct Case {
        int score, curLevel;
        bool isAdd;
        int expected;
    };
    // The direction limits the result: falling from level 1 with 250 stays at 1, although 250 lies
    // in level 3's range. Lower limits belong to the new level, so 100 gives 2 and 99 gives 1.
    // Past the ends the level is held: 350 stays at 3 and -10 gives 1.
    const std::vector<Case> cases = {
        { 150, 1, true, 2 },
        { 250, 1, true, 3 },
        { 350, 1, true, 3 },
        { 99, 1, true, 1 },
        { 100, 1, true, 2 },
        { 150, 2, true, 2 },
        { 50, 3, false, 1 },
        { 150, 3, false, 2 },
        { -10, 2, false, 1 },
        { 250, 1, false, 1 },
        { 50, 1, true, 1 },
        { 199, 3, false, 2 },
        { 200, 3, false, 3 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Meta::BattleLevelRepository::GetLevel(c.score, c.curLevel, c.isAdd), c.expected)
            << "score " << c.score << " from " << c.curLevel << (c.isAdd ? " rising" : " falling");
    }
    EXPECT_EQ(Meta::BattleLevelRepository::GetKing(3), 2);
    EXPECT_EQ(Meta::BattleLevelRepository::Get(2).GetTierName(), "브론즈 2");
    EXPECT_EQ(Meta::BattleLevelRepository::Get(3).GetTierNameOnly(), "실버");
    EXPECT_TRUE(Meta::BattleLevelRepository::Get(3).KingStatusIncreases());
    EXPECT_FALSE(Meta::BattleLevelRepository::Get(2).KingStatusIncreases());
    EXPECT_EQ(Meta::KingRepository::Get(2).HP, 3600);
}

TEST_F(LaddersTest, AccountLevelForExperience)
{
    // NeedExp 0, 10, 20, 30 for levels 1 to 4.
    const std::vector<std::tuple<int, int, Meta::ExpAndLevel>> cases = {
        { 15, 1, { 5, 2 } },
        { 35, 1, { 5, 3 } },
        { 100, 1, { 0, 4 } },
        { 9, 1, { 9, 1 } },
        { 0, 3, { 0, 3 } },
        { -5, 1, { 0, 1 } },
        { -5, 3, { 15, 2 } },
        { 5, 4, { 0, 4 } },
    };
    for (const auto& [exp, level, expected] : cases) {
        const auto result = Meta::AccountLevelRepository::GetLevel(exp, level);
        EXPECT_EQ(result, expected) << exp << " exp at level " << level << " gave " << result.Exp << " at "
                                    << result.Level;
    }
    EXPECT_EQ(Meta::AccountLevelRepository::GetMaxLevel(), 4);
    EXPECT_TRUE(Meta::AccountLevelRepository::IsMaxLevel(4));
    EXPECT_FALSE(Meta::AccountLevelRepository::IsMaxLevel(3));
    EXPECT_TRUE(Meta::AccountLevelRepository::IsEnergyIncrease(3));
    EXPECT_FALSE(Meta::AccountLevelRepository::IsEnergyIncrease(2));
    EXPECT_EQ(Meta::AccountLevelRepository::GetNeedExp(3), 20);
    EXPECT_EQ(Meta::CharacterLevelRepository::Get(3).NeedGemstone, 5);
}

TEST_F(LaddersTest, ShopLevelsFallBackToLevel11)
{
    // Rows 1, 2, 3 and 11 with 2, 3, 3 and 4 slots.
    EXPECT_EQ(Meta::ShopLevelRepository::Get(5).Id, 11);
    EXPECT_EQ(Meta::ShopLevelRepository::Get(2).Character, (std::vector<int> { 1, 2, 3, 4 }));
    // Compares a level's slots with the level before: 2 to 3 is an increase at level 2, while
    // level 3 keeps 3.
    EXPECT_TRUE(Meta::ShopLevelRepository::IsSlotIncrease(2));
    EXPECT_FALSE(Meta::ShopLevelRepository::IsSlotIncrease(3));
    const std::vector<std::pair<int, int>> nextSlot = { { 1, 2 }, { 2, -1 }, { 5, 20 }, { 11, -1 } };
    for (const auto& [level, expected] : nextSlot) {
        EXPECT_EQ(Meta::ShopLevelRepository::GetNextSlotLevel(level), expected) << "level " << level;
    }
    EXPECT_EQ(Meta::ShopSlotRepository::Get(0).MaxGemstoneCounts, 3);
    std::set<int> seen;
    // Many draws are needed because a single one says nothing about the range; a value outside 2
    // to 4 would break the set comparison as well.
    for (int i = 0; i < 200; ++i) {
        seen.insert(Meta::ShopSlotRepository::GetRandomCount(1));
    }
    EXPECT_EQ(seen, (std::set<int> { 2, 3, 4 })) << "both ends of the slot's range come out";
}

TEST_F(LaddersTest, ProductsAndRewardTexts)
{
    EXPECT_EQ(Meta::InAppProductRepository::Get(Meta::ShopCategory::Package), (std::vector<int> { 2, 3 }));
    EXPECT_EQ(Meta::InAppProductRepository::Get(Meta::ShopCategory::Gold), (std::vector<int> { 1 }));
    EXPECT_EQ(Meta::InAppProductRepository::Get(1).GetRewardCountText(), "12,500 골드");
    EXPECT_EQ(Meta::InAppProductRepository::Get(2).GetRewardCountText(), "에너지 20");
    EXPECT_EQ(Meta::InAppProductRepository::Get(3).GetRewardCountText(), "");

    const Meta::PassMeta& first = Meta::PassRepository::Get(1);
    // The flag chooses between the two rewards of the same pass row.
    EXPECT_EQ(first.GetRewardName(false), "300");
    EXPECT_EQ(first.GetRewardName(true), "영웅 3 +5");
    EXPECT_EQ(Meta::PassRepository::Get(2).GetRewardName(false), "에너지 5");
    EXPECT_EQ(Meta::PassRepository::Get(3).GetRewardName(false), "");
}

// NeedPoints are limits on the total, not amounts to add up: 250 is past 200 and so in step 3.
// Reaching a limit exactly counts, since 100 gives step 2 while 99 stays in step 1. Above the last
// limit the step remains 3.
TEST_F(LaddersTest, PassSteps)
{
    // NeedPoints 100, 200, 300.
    const std::vector<std::pair<int, int>> cases
        = { { 0, 1 }, { 99, 1 }, { 100, 2 }, { 250, 3 }, { 300, 3 }, { 5000, 3 } };
    for (const auto& [point, step] : cases) {
        EXPECT_EQ(Meta::PassRepository::GetStep(point).Id, step) << point << " points";
    }
    EXPECT_EQ(Meta::PassRepository::GetCount(), 3);
    EXPECT_EQ(Meta::PassRepository::GetAll().size(), 3u);
    EXPECT_EQ(Meta::PassRepository::GetNeedPoint(2), 200);
    EXPECT_EQ(Meta::DailyRewardRepository::Get(7).RewardCounts, 700);
    EXPECT_EQ(Meta::ScoreRewardsRepository::GetMaxLevel(), 2);
    EXPECT_EQ(Meta::ScoreRewardsRepository::Get(2).GoalScore, 1000);
}

TEST_F(LaddersTest, MissionsEndWithNoRow)
{
    // Missions come as pointers and null marks an id without a row, both before the first and
    // after the last. This check is fatal because the next line dereferences the pointer.
    ASSERT_NE(Meta::MissionRepository::Get(2), nullptr);
    EXPECT_EQ(Meta::MissionRepository::Get(2)->Type, Meta::MissionType::SummonHero);
    EXPECT_EQ(Meta::MissionRepository::Get(1)->GetName(), "미션 1401");
    EXPECT_EQ(Meta::MissionRepository::Get(4), nullptr);
    EXPECT_EQ(Meta::MissionRepository::Get(0), nullptr);
}

TEST_F(LaddersTest, SummonProbability)
{
    // AI 1: One..Seven 0.9 down to 0.3, One3 0.05, Two3 0.1, Three3 0.15.
    const Meta::AISummonPrMeta& row = Meta::AISummonPrRepository::Get(1);
    // The first number picks the base by hero count, and counts above seven use the value for
    // seven. The second adds the bonus for three-star heroes, capped at three: 3 heroes with 3 or
    // 9 of them give 0.7 + 0.15 = 0.85. With no heroes the base is -1, so one three-star hero
    // gives -0.95.
    const std::vector<std::tuple<int, int, float>> cases = {
        { 0, 0, -1.0f },
        { 1, 0, 0.9f },
        { 6, 0, 0.4f },
        { 7, 0, 0.3f },
        { 12, 0, 0.3f },
        { 1, 1, 0.95f },
        { 2, 2, 0.9f },
        { 3, 3, 0.85f },
        { 3, 9, 0.85f },
        { 0, 1, -0.95f },
    };
    for (const auto& [count, star3, expected] : cases) {
        // Compared with a tolerance because the sums of floats are not exact.
        EXPECT_NEAR(row.GetPr(count, star3), expected, 1e-6) << count << " heroes, " << star3 << " of three stars";
    }
}

TEST_F(LaddersTest, BotsAreDrawnFromTheAIRange)
{
    // AI 1 shows bots 1 to 3; bot scores lie in their own ranges.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Taken by reference: the draw sets Score in the table's own row, which the lookup by id
        // below confirms.
        Meta::BotMeta& bot = Meta::BotRepository::GetRandomAtAILevel(1);
        seen.insert(bot.Id);
        EXPECT_GE(bot.Score, bot.MinScore);
        EXPECT_LE(bot.Score, bot.MaxScore);
        EXPECT_EQ(Meta::BotRepository::Get(bot.Id).Score, bot.Score) << "the score stays in the table's row";
    }
    // The equality works both ways: each of the three bots was drawn, and none from outside the
    // AI's range.
    EXPECT_EQ(seen, (std::set<int> { 1, 2, 3 }));
    EXPECT_EQ(Meta::BotRepository::GetAtTier(1), (std::vector<int> { 1, 2 }));
    // A tier without bots gives an empty list, not an error.
    EXPECT_TRUE(Meta::BotRepository::GetAtTier(9).empty());
    EXPECT_EQ(Meta::AIRepository::GetCount(), 2);
    EXPECT_EQ(Meta::AIRepository::Get(1).TraitId3, (std::vector<int> { 0, 13 }));
}

} // namespace

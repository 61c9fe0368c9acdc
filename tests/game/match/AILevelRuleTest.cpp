/*
 * Checks how the opponent's AI level moves with match results, how AIManager draws an opponent
 * from the row of that level, and how levels outside the table are brought back into it. Each test
 * starts a seeded TestGame and lays a BattleGame over its world; the tests then work through the
 * static UserDB. Where a restart is part of the test, the BattleGame is held in an optional so it
 * can be taken down and rebuilt around it.
 */
#include "engine/core/GameObject.h"
#include "game/battle/harness/BattleGame.h"
#include "game/match/opponent/AIManager.h"
#include "game/meta/AIMeta.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/BotMeta.h"
#include "game/meta/DesignData.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

// 'W' a win, 'L' a loss, 'R' a restart of the app; AI levels rise by 1 and fall by 2.
struct RuleCase {
    const char* Name;
    int StartAI;
    int BattleLevel;
    std::string Results;
    std::vector<int> AIAfterEach; // after each W or L
};

class AILevelRule : public testing::TestWithParam<RuleCase> { };

TEST_P(AILevelRule, MovesOncePerResult)
{
    const RuleCase& c = GetParam();
    Testing::TestGame test(Testing::SeededOptions(3));
    std::optional<Game::Battle::BattleGame> game(std::in_place, test.World());
    Save::UserDB::Battle().SetAI(c.StartAI);
    Save::UserDB::Level().AddScore(Meta::BattleLevelRepository::Get(c.BattleLevel).MinScore);
    std::vector<int> seen;
    for (const char result : c.Results) {
        // A restart adds no entry to the results, so WRWW is compared with three levels, not four.
        if (result == 'R') {
            // The game was built on the old world, so it goes before the restart and a new one is
            // built on the new world.
            game.reset();
            test.Restart(Testing::SeededOptions(3));
            game.emplace(test.World());
            continue;
        }
        // Kept at the battle level: the score change must not move the floor.
        const int score = Save::UserDB::Level().GetScore();
        Save::UserDB::Battle().SetBattleResult(result == 'W');
        // Adds back whatever the result took or gave: a score of 300 that fell to 288 would get 12
        // here. Without this a loss could drop the player into a lower battle level and lower the
        // floor.
        Save::UserDB::Level().AddScore(score - Save::UserDB::Level().GetScore());
        seen.push_back(Save::UserDB::Battle().GetAI());
    }
    EXPECT_EQ(seen, c.AIAfterEach);
}

// The first win only starts a streak and the next ones raise the level, so WWW from 5 gives 5, 6,
// 7. A loss takes 2 and ends the streak, so WLW gives 5, 3, 3. From 3 a loss would give 1, but
// battle level 4 holds it at 4. A restart keeps the level and drops the streak.
INSTANTIATE_TEST_SUITE_P(Sequences, AILevelRule,
    testing::Values(RuleCase { "win_win_win", 5, 1, "WWW", { 5, 6, 7 } },
        RuleCase { "win_loss_win", 5, 1, "WLW", { 5, 3, 3 } },
        RuleCase { "loss_floors_at_the_battle_level", 3, 4, "L", { 4 } },
        RuleCase { "streak_lost_on_restart", 5, 1, "WRWW", { 5, 5, 6 } },
        RuleCase { "saved_level_survives_restart", 5, 1, "WWRL", { 5, 6, 4 } }),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.Name); });

TEST(AIManagerReady, FiveDifferentHeroesFromThePoolAndABotOfTheLevel)
{
    Testing::TestGame test(Testing::SeededOptions(11));
    Game::Battle::BattleGame game(test.World());
    Save::UserDB::Battle().SetAI(10);
    const Meta::AIMeta& row = Meta::CurrentTable<Meta::AIMeta>().At(10);
    // A copy, since row refers to the live table and the test later checks that twenty picks took
    // nothing out of it.
    const std::vector<int> poolBefore = row.Selectables;
    auto& ai = test.World().CreateObject("AI").AddComponent<Game::Match::AIManager>();
    std::set<int> scores;
    for (int pick = 0; pick < 20; ++pick) {
        ai.ReadyGame();
        const std::set<int> heroes(ai.Decks().begin(), ai.Decks().end());
        // The set drops repeats, so a size of five means five different heroes.
        EXPECT_EQ(heroes.size(), 5u);
        for (const int hero : heroes) {
            EXPECT_NE(std::find(poolBefore.begin(), poolBefore.end(), hero), poolBefore.end());
        }
        for (const int level : ai.CharacterLevels()) {
            EXPECT_GE(level, row.MinCharacterLevel);
            EXPECT_LE(level, row.MaxCharacterLevel);
        }
        ASSERT_NE(ai.Bot(), nullptr);
        EXPECT_GE(ai.Bot()->Id, row.BotMin);
        EXPECT_LE(ai.Bot()->Id, row.BotMax);
        EXPECT_GE(ai.Bot()->Score, ai.Bot()->MinScore);
        EXPECT_LE(ai.Bot()->Score, ai.Bot()->MaxScore);
        scores.insert(ai.Bot()->Score);
    }
    EXPECT_EQ(row.Selectables, poolBefore) << "the row's own pool is left whole";
    EXPECT_GT(scores.size(), 1u) << "each pick draws a new score";
}

TEST(AILevel, OutsideTheTableIsBroughtIntoItAlsoFromALoadedSave)
{
    Testing::TestGame test(Testing::SeededOptions(11));
    std::optional<Game::Battle::BattleGame> game(std::in_place, test.World());
    const auto ids = Meta::CurrentTable<Meta::AIMeta>().Ids();
    // The ids are searched for the maximum and not assumed to be sorted.
    const int highest = *std::max_element(ids.begin(), ids.end());
    Save::UserDB::Battle().SetAI(highest + 5);
    EXPECT_EQ(Save::UserDB::Battle().GetAI(), highest);
    Save::UserDB::Battle().SetAI(-3);
    EXPECT_EQ(Save::UserDB::Battle().GetAI(), 1);

    // Written past the table behind the repository's back, as an old or edited save may be.
    Save::UserDB::Battle().Get().SetAI(highest + 900);
    // Without a successful save the restart would load an earlier level and the last check would
    // say nothing about loading.
    ASSERT_TRUE(Save::SaveRepository::Instance().SaveImmediate(true));
    game.reset();
    test.Restart(Testing::SeededOptions(11));
    game.emplace(test.World());
    EXPECT_EQ(Save::UserDB::Battle().GetAI(), highest);
}

} // namespace

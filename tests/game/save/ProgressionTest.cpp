/*
 * Checks how match results and experience move a player's score, levels, AI and heroes, together
 * with the records and analytics events that follow. Some tests take one player through steps that
 * build on each other; the table cases build a fresh fixture each, because streaks, records and
 * balances would carry over. UserDB is static and reaches the player of the fixture just built, so
 * the fixture has to be loaded before the first UserDB call.
 */
#include "PlayerFixture.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Save::RecordType;
using Save::UserDB;

// Fixture ladders: battle levels of 100 points each (0-99 ... 400-499); account levels
// 2, 3 and 4 need 10 experience each and level 5 needs 50; a win gives 20 points and 10
// experience, a loss costs 10 points; the AI climbs 1 and falls 3.
class Progression : public ::testing::Test {
protected:
    Progression() { game.LoadGuest(); }

    int CountEvents(std::string_view prefix) const
    {
        // Analytics() has no const form, hence the cast; only the names are read here.
        const auto events = const_cast<Testing::PlayerFixture&>(game).Analytics().Names();
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [&](const std::string& name) { return name.starts_with(prefix); }));
    }

    Testing::PlayerFixture game;
};

TEST_F(Progression, BattleLevelWalksUpAndDownAcrossRows)
{
    const struct {
        int add;
        int score;
        int battleLevel;
        int bestTier;
        int tierEvents;
    } steps[] = {
        { -10, 0, 1, 1, 0 }, // a loss at 0 stays at 0
        { 250, 250, 3, 3, 1 }, // two rows in one step, one event
        { -120, 130, 2, 3, 1 }, { 30, 160, 2, 3, 1 }, { 100, 260, 3, 3, 1 }, // back to the best: nothing new
        { 150, 410, 5, 5, 2 }, { -1000, 0, 1, 5, 2 }, { 600, 600, 5, 5, 2 }, // above the last row: the last row
    };
    // One player goes through all steps, so the scores add up: 250 lies in 200-299 and gives level
    // 3, and -120 leaves 130, level 2. An event comes only when the best tier rises, to 3 and then
    // to 5, which makes two in all.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.add);
        UserDB::Level().AddScore(step.add);
        EXPECT_EQ(UserDB::Level().GetScore(), step.score);
        EXPECT_EQ(UserDB::Level().GetBattleLevel(), step.battleLevel);
        EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::BestTier), step.bestTier);
        EXPECT_EQ(CountEvents("battleLevel"), step.tierEvents);
    }
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::BestScore), 600);
}

TEST_F(Progression, ATierJumpUnlocksTheHeroesOfEveryLevelPassed)
{
    // Hero 8 unlocks at battle level 2, hero 9 at 4.
    ASSERT_FALSE(UserDB::Hero().GetHero(8).IsUnlocked());
    // 310 lies in 300-399, battle level 4, reached from 1 in one step. Hero 8 at level 2 must not
    // be skipped, yet only the final level is reported.
    UserDB::Level().AddScore(310);
    EXPECT_TRUE(UserDB::Hero().GetHero(8).IsUnlocked());
    EXPECT_TRUE(UserDB::Hero().GetHero(9).IsUnlocked());
    EXPECT_TRUE(game.State().GetConditionChecker().Check(Save::ConditionType::NewHero, true));
    EXPECT_TRUE(game.State().GetConditionChecker().Check(Save::ConditionType::TierUp, true));
    EXPECT_EQ(game.Analytics().Names(), std::vector<std::string> { "battleLevel4" });
}

TEST(ProgressionCases, AILevelClimbsOnStreaksFallsOnLossesAndStaysInTheTable)
{
    const struct {
        const char* name;
        int startAI;
        int score; // sets the battle level first
        std::string results;
        std::vector<int> ai;
    } cases[] = {
        { "three wins rise twice", 1, 0, "WWW", { 1, 2, 3 } },
        { "a loss breaks the streak", 1, 0, "WWLWW", { 1, 2, 1, 1, 2 } },
        { "a loss stops at the battle level", 4, 250, "L", { 3 } },
        { "a loss falls by three", 6, 0, "L", { 3 } },
        { "the last AI row is the ceiling", 5, 0, "WWWWW", { 5, 6, 6, 6, 6 } },
    };
    // A win climbs only when it follows another win; a loss takes 3 but stops at the battle level.
    // So WWLWW from 1 gives 1, 2, then 2 - 3 raised to 1, then 1 as a new streak starts, and 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::PlayerFixture fresh;
        fresh.LoadGuest();
        // An int sets the AI level, whereas the bool passed in the loop below records a win or a
        // loss.
        UserDB::Battle().SetAI(c.startAI);
        UserDB::Level().AddScore(c.score);
        std::vector<int> seen;
        for (const char result : c.results) {
            UserDB::Battle().SetAI(result == 'W');
            seen.push_back(UserDB::Battle().GetAI());
        }
        EXPECT_EQ(seen, c.ai);
    }
}

TEST(ProgressionCases, ExperienceSettlesIntoSeveralLevelsAtOnce)
{
    const struct {
        const char* name;
        int energyBefore;
        int exp;
        int level;
        int expLeft;
        int points;
        int energy;
    } cases[] = {
        { "two levels", 30, 25, 3, 5, 3, 40 },
        { "to the top, the rest dropped", 30, 1000, 5, 0, 5, 50 },
        { "energy above the new cap gets none", 45, 10, 2, 0, 2, 45 },
        { "within a level", 30, 9, 1, 9, 1, 30 },
    };
    // 25 experience pays 10 and 10 for level 3 and leaves 5. Level 5 takes 10 + 10 + 10 + 50 = 80
    // of the 1000, and the other 920 are dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::PlayerFixture fresh;
        fresh.LoadGuest();
        // A new player starts with 30 energy, so this lands on energyBefore; a reward may go above
        // the cap.
        UserDB::Currency().GetReward(Meta::RewardType::Energy, c.energyBefore - 30, 0);
        UserDB::Level().AddExp(c.exp);
        EXPECT_EQ(UserDB::Level().GetLevel(), c.level);
        EXPECT_EQ(UserDB::Level().GetExp(), c.expLeft);
        EXPECT_EQ(UserDB::TraitPoint().GetTraitPoint(), c.points);
        EXPECT_EQ(UserDB::Currency().GetEnergy(), c.energy);
        const auto names = fresh.Analytics().Names();
        const int levelEvents = static_cast<int>(
            std::count_if(names.begin(), names.end(), [](const std::string& e) { return e.starts_with("level"); }));
        // A jump over several levels sends one event.
        EXPECT_EQ(levelEvents, c.level > 1 ? 1 : 0);
        EXPECT_EQ(fresh.State().GetConditionChecker().Check(Save::ConditionType::LevelUp, true), c.level > 1);
    }
}

TEST_F(Progression, TheTopLevelDropsExperienceAndALossKeepsTheLevel)
{
    // 20 pays exactly for levels 2 and 3 and leaves no experience.
    UserDB::Level().AddExp(20);
    ASSERT_EQ(UserDB::Level().GetLevel(), 3);
    UserDB::Level().AddScore(-10);
    EXPECT_EQ(UserDB::Level().GetLevel(), 3) << "no experience never lowers the level";
    EXPECT_EQ(UserDB::Level().GetExp(), 0);
    UserDB::Level().AddExp(1000);
    UserDB::Level().AddExp(10);
    EXPECT_TRUE(UserDB::Level().IsMaxLevel());
    EXPECT_EQ(UserDB::Level().GetExp(), 0);
}

TEST_F(Progression, AMatchResultScoresAgainstTheTierTheOpponentPlayedAt)
{
    // AI rows 3 and 4 pose at battle levels 3 (bonus 10) and 4 (bonus 15).
    UserDB::Battle().SetAI(3);
    // A win gives 20 plus the bonus of the tier the AI held before it climbs: 20 + 10, again 20 +
    // 10 as the first win does not climb yet, then 20 + 15 at AI 4.
    const int scores[] = { 30, 60, 95 };
    for (const int score : scores) {
        UserDB::Battle().SetBattleResult(true);
        EXPECT_EQ(UserDB::Level().GetScore(), score);
    }
    EXPECT_EQ(UserDB::Battle().GetAI(), 5);
    UserDB::Battle().SetBattleResult(false);
    EXPECT_EQ(UserDB::Level().GetScore(), 95 - 10 - 8) << "the loss pays the penalty of AI 5's tier 5";
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Win), 3);
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Lose), 1);
    EXPECT_EQ(game.Ranking().Posts, 0) << "a guest is not on the leaderboard";
    EXPECT_EQ(game.Writer().Writes, 4) << "every result is saved at once";

    ASSERT_TRUE(game.Saves().SetGoogleData({}));
    UserDB::Battle().SetBattleResult(true);
    EXPECT_EQ(game.Ranking().Posts, 1);
    EXPECT_EQ(game.Writer().Writes, 4) << "a signed-in player's result goes to the cloud";
}

TEST_F(Progression, TheFirstTenMatchesAreReported)
{
    UserDB::Battle().SetBattleResult(false);
    EXPECT_EQ(game.Analytics().Names(), (std::vector<std::string> { "battleClear_1", "firstBattle_lose" }));
    // Together with the first loss this makes eleven matches, so a count of ten shows that the
    // eleventh is not reported.
    for (int match = 2; match <= 11; ++match) {
        UserDB::Battle().SetBattleResult(match % 2 == 0);
    }
    EXPECT_EQ(CountEvents("battleClear_"), 10);
    EXPECT_EQ(CountEvents("battleClear_10"), 1);
    EXPECT_EQ(CountEvents("firstBattle"), 1);
}

TEST(ProgressionCases, HeroLevelUpChecksGemstonesBeforeGold)
{
    // Level 2 costs 2 gemstones and 100 gold; the fixture caps heroes at level 5.
    const struct {
        const char* name;
        int gemstones;
        int gold;
        bool levels;
        int reason;
    } cases[] = {
        { "both short: gemstones first", 0, 0, false, 1 },
        { "gold short", 2, 99, false, 2 },
        { "enough", 2, 100, true, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::PlayerFixture fresh;
        fresh.LoadGuest();
        UserDB::Hero().AddGemstone(1, c.gemstones);
        UserDB::Currency().AddGold(c.gold);
        // Read before LevelUp spends anything. With enough of both it is still 2, so the reason
        // alone does not tell whether a level-up would succeed.
        EXPECT_EQ(UserDB::Hero().GetHero(1).ReasonOfCannnotLevelUp(), c.reason);
        EXPECT_EQ(UserDB::Hero().LevelUp(1), c.levels);
        EXPECT_EQ(UserDB::Hero().GetLevel(1), c.levels ? 2 : 1);
        EXPECT_EQ(UserDB::Currency().GetGold(), c.levels ? 0 : c.gold);
    }
    Testing::PlayerFixture game;
    game.LoadGuest();
    // At the hero cap the reason is 0, although this player has no gemstones either, which reads
    // as 1 at a lower level.
    UserDB::Hero().SetLevel(1, 5);
    EXPECT_FALSE(UserDB::Hero().GetHero(1).CanLevelUp());
    EXPECT_EQ(UserDB::Hero().GetHero(1).ReasonOfCannnotLevelUp(), 0);
    // Taking more than the balance leaves 0, not a debt.
    UserDB::Hero().AddGemstone(1, -50);
    EXPECT_EQ(UserDB::Hero().GetHero(1).Gemstone(), 0);
}

} // namespace

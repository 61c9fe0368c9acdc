/*
 * Checks the numbers behind the result screen: gold rewards, the score count, the experience count
 * and the record of a match. The reward, experience and record tests read the design tables and
 * the saved player, so a MatchGame is created first in each. RewardCalculator, ScoreChange and
 * ExpCount compute values to show, while MatchRecord changes the player's score, AI level and win
 * and loss totals, and refuses to do so twice for one match.
 */
#include "MatchGame.h"
#include "game/match/ExpCount.h"
#include "game/match/MatchRecord.h"
#include "game/match/RewardCalculator.h"
#include "game/match/ScoreChange.h"
#include "game/meta/AIRepository.h"
#include "game/meta/AccountLevelRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

namespace {

using Game::Match::ExpCount;
using Game::Match::ExpFrame;
using Game::Match::MatchRecord;
using Game::Match::RewardCalculator;
using Game::Match::ScoreChange;

TEST(RewardCalculator, ExtraGoldTraitRaisesEachBoxByItsPercentTruncated)
{
    struct Case {
        int TraitLevel;
        std::vector<int> Expected; // battle level 1 gives 60, 90, 150
    };
    // Levels 1 to 3 add 10, 20 and 30 percent: at level 2 the boxes of 60, 90 and 150 become 72,
    // 108 and 180.
    const Case cases[] = {
        { 0, { 60, 90, 150 } }, { 1, { 66, 99, 165 } }, { 2, { 72, 108, 180 } }, { 3, { 78, 117, 195 } },
        { 4, { 60, 90, 150 } }, // no level above 3: no extra gold
    };
    Testing::MatchGame match;
    for (const Case& c : cases) {
        match.Game.SetTraitLevel(RewardCalculator::ExtraGoldTrait, c.TraitLevel);
        EXPECT_EQ(RewardCalculator::GetRewards(), c.Expected) << "trait level " << c.TraitLevel;
    }
    EXPECT_EQ(RewardCalculator::Raise({ 100, 150, 200 }, 10.0f), (std::vector<int> { 110, 165, 220 }));
    EXPECT_EQ(RewardCalculator::Raise({ 7, 1 }, 15.0f), (std::vector<int> { 8, 1 })); // 8.05, 1.15 cut
}

TEST(ScoreChange, GainTextStoredClampCountAndRankDown)
{
    struct Case {
        const char* Name;
        int Start;
        int Change;
        int BattleLevel;
        const char* Gain;
        int End;
        bool RankDown;
        // Counts holds both ends, so its size is the distance plus one: 120 to 145 gives 26
        // values.
        std::size_t Counts;
    };
    // Battle levels: 1 holds 0..99, 3 holds 200..299, 4 holds 300..419.
    const Case cases[] = {
        { "win", 120, 25, 2, "+25", 145, false, 26 },
        { "loss to below zero", 3, -12, 1, "-12", 0, false, 4 },
        { "no change", 50, 0, 1, "+0", 50, false, 1 },
        { "loss over a tier edge", 305, -12, 4, "-12", 293, true, 13 },
        { "loss inside the tier", 330, -12, 4, "-12", 318, false, 13 },
    };
    Testing::MatchGame match;
    for (const Case& c : cases) {
        const ScoreChange score = ScoreChange::Of(c.Start, c.Change, c.BattleLevel);
        EXPECT_EQ(score.GainText(), c.Gain) << c.Name;
        EXPECT_EQ(score.End, c.End) << c.Name;
        EXPECT_EQ(score.RankDown, c.RankDown) << c.Name;
        const auto counts = score.Counts();
        // Fatal on a mismatch, because front and back below need a list that is not empty.
        ASSERT_EQ(counts.size(), c.Counts) << c.Name;
        EXPECT_EQ(counts.front(), c.Start) << c.Name;
        EXPECT_EQ(counts.back(), c.End) << c.Name;
        // A single value has no step to time. Otherwise all steps together last 1.2 seconds: 25
        // steps take 0.048 each and 12 steps take 0.1.
        if (counts.size() > 1) {
            EXPECT_DOUBLE_EQ(score.StepSeconds() * static_cast<double>(counts.size() - 1), 1.2) << c.Name;
        }
    }
    EXPECT_EQ(ScoreChange::Of(3, -12, 1).Counts(), (std::vector<int> { 3, 2, 1, 0 }));
}

TEST(ExpCount, CountsUpAcrossTwoLevelUpsThenInTheFinalLevel)
{
    Testing::MatchGame match;
    // Level 2 needs 80 (to reach it), level 3 needs 120, level 4 150.
    const auto frames = ExpCount(2, 110, 170); // 110 + 170 = 280 = 120 + 150 + 10
    // Level 2 counts 110 to 120 in 11 frames, level 3 counts 0 to 150 in 151, and level 4 counts 0
    // to 10 in 11. A full level gets its own frame before the next level starts at 0.
    ASSERT_EQ(frames.size(), 11u + 151u + 11u);
    EXPECT_EQ(frames.front(), (ExpFrame { 2, 110, 0.1 }));
    EXPECT_EQ(frames[10], (ExpFrame { 2, 120, 0.1 }));
    EXPECT_EQ(frames[11], (ExpFrame { 3, 0, 0.1 }));
    EXPECT_EQ(frames[161], (ExpFrame { 3, 150, 0.1 }));
    EXPECT_EQ(frames[162], (ExpFrame { 4, 0, 0.05 }));
    EXPECT_EQ(frames.back(), (ExpFrame { 4, 10, 0.0 }));
    // Each frame must add one point or open the next level at 0, so no value is skipped or shown
    // twice.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const bool nextLevel = frames[i].Level == frames[i - 1].Level + 1 && frames[i].Exp == 0;
        const bool nextExp = frames[i].Level == frames[i - 1].Level && frames[i].Exp == frames[i - 1].Exp + 1;
        EXPECT_TRUE(nextLevel || nextExp) << "frame " << i;
    }
}

TEST(ExpCount, AtTheTopLevelShowsOneFullFrame)
{
    Testing::MatchGame match;
    const int top = Meta::AccountLevelRepository::GetMaxLevel();
    EXPECT_EQ(ExpCount(top, 0, 40), (std::vector<ExpFrame> { { top, 0, 0.0 } }));
    // Reaching the top on the way: the count ends there at 0.
    const int need = Meta::AccountLevelRepository::GetNeedExp(top);
    // The frames are need - 2, need - 1, need and then the top level at 0, four in all; the rest
    // of the 40 points is not counted.
    const auto frames = ExpCount(top - 1, need - 2, 40);
    EXPECT_EQ(frames.back(), (ExpFrame { top, 0, 0.0 }));
    EXPECT_EQ(frames.size(), 4u);
}

// The player at AI level `ai`, with a score in battle level `battleLevel`.
void PlaceAt(int ai, int battleLevel)
{
    Save::UserDB::Battle().SetAI(ai);
    // The amount is added to the present score, so it lands 5 above the level's minimum only for a
    // player still at 0.
    Save::UserDB::Level().AddScore(Meta::BattleLevelRepository::Get(battleLevel).MinScore + 5);
}

TEST(MatchRecord, KeptGiveUpThenWinIsPricedFromTheMatchsOwnRow)
{
    Testing::MatchGame match;
    // AI rows 6 and 4 pose at tiers of different bonus; the give-up moves 6 down to 4.
    PlaceAt(6, 1);
    MatchRecord& record = MatchRecord::Of(match.Game.GetWorld());
    // Begin fixes the AI row that prices this match. The give-up below lowers the player's level
    // to 4, yet the later win is still paid by the tier of row 6.
    record.Begin(6);
    ASSERT_TRUE(record.RecordGiveUp());
    EXPECT_FALSE(record.RecordGiveUp()) << "a second give-up of the same match";
    EXPECT_EQ(Save::UserDB::Level().GetScore(), 0) << "5 less the penalty, clamped";
    ASSERT_EQ(Save::UserDB::Battle().GetAI(), 4);
    EXPECT_EQ(Save::UserDB::Record().GetAsInt(Save::RecordType::Lose), 1);

    // The match goes on and is won: priced from AI row 4, whatever the level moved to.
    const int beforeWin = Save::UserDB::Level().GetScore();
    ASSERT_TRUE(record.RecordResult(true));
    const int bonus = Meta::BaseRepository::GetScore(true)
        + Meta::BattleLevelRepository::Get(Meta::AIRepository::Get(6).Tier).ScoreBonus;
    // Makes sure rows 6 and 4 would pay differently; if they paid the same, the next check could
    // not tell which row was used.
    ASSERT_NE(bonus, Save::UserDB::Level().GetBonusOrPenaltyScore(true, 4));
    EXPECT_EQ(Save::UserDB::Level().GetScore(), beforeWin + bonus);
    EXPECT_FALSE(record.RecordResult(true)) << "one result per match";
    EXPECT_FALSE(record.RecordGiveUp()) << "no give-up once the match is over";
    EXPECT_EQ(Save::UserDB::Record().GetAsInt(Save::RecordType::Win), 1);
    // The win does not take back the loss recorded by the give-up, so both totals stand at 1.
    EXPECT_EQ(Save::UserDB::Record().GetAsInt(Save::RecordType::Lose), 1);
}

TEST(MatchRecord, LeavingEndsTheMatchWithoutFurtherRecords)
{
    Testing::MatchGame match;
    MatchRecord& record = MatchRecord::Of(match.Game.GetWorld());
    record.Begin(1);
    ASSERT_TRUE(record.RecordGiveUp());
    EXPECT_TRUE(record.TakePlayTime());
    // Play time can be taken once per match, and a give-up before it does not use it up.
    EXPECT_FALSE(record.TakePlayTime());
    // Closes the match, so the win tried next is refused and the win total stays at 0.
    record.Leave();
    EXPECT_FALSE(record.RecordResult(true));
    EXPECT_EQ(Save::UserDB::Record().GetAsInt(Save::RecordType::Win), 0);
    // The next match starts clean.
    record.Begin(1);
    EXPECT_TRUE(record.TakePlayTime());
    EXPECT_TRUE(record.RecordResult(false));
}

} // namespace

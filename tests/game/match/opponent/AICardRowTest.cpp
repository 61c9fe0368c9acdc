/*
 * Drives the opponent's card row, its play chances and its card clock directly, without running a
 * match. Chance is scripted: each row test fills a queue of draws before the call, so both the
 * outcome and the number of draws taken can be checked. Rows are plain lists of star counts, left
 * to right, set before the call and read back after it. The tables sit right on the limits, so a
 * changed comparison shows up as a failed case.
 */
#include "game/match/opponent/AICardRow.h"

#include "game/match/ScriptedDraws.h"
#include "game/match/opponent/AICardClock.h"
#include "game/meta/AISummonPrMeta.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Match::AICardClock;
using Game::Match::AICardRow;
using Testing::ScriptedDraws;

struct AddCase {
    const char* Name;
    std::vector<int> Row;
    // Joining includes the limit: 0.2 turns { 1, 2 } into { 1, 3 }, while 0.21 appends a one-star
    // card instead.
    double Draw;
    std::vector<int> Expected;
    bool Added;
};

class AIAddADeck : public testing::TestWithParam<AddCase> { };

TEST_P(AIAddADeck, JoinsTheLastCardOrAppends)
{
    AICardRow row;
    row.SetCards(GetParam().Row);
    ScriptedDraws draws;
    draws.Values = { GetParam().Draw };
    EXPECT_EQ(row.AddADeck(draws), GetParam().Added);
    EXPECT_EQ(row.Cards(), GetParam().Expected);
    // The count of draws matters as much as the row, because one draw too many would shift the
    // answers of whatever draws next. The empty row and the row ending in three stars still take
    // theirs, though they can only append.
    EXPECT_EQ(draws.Taken, GetParam().Added ? 1 : 0) << "a full row draws nothing";
}

INSTANTIATE_TEST_SUITE_P(Rows, AIAddADeck,
    testing::Values(AddCase { "LowDrawJoinsTheLast", { 1, 2 }, 0.2, { 1, 3 }, true },
        AddCase { "HighDrawAppends", { 1, 2 }, 0.21, { 1, 2, 1 }, true },
        AddCase { "ThreeStarsTakeNoMore", { 1, 3 }, 0.1, { 1, 3, 1 }, true },
        AddCase { "EmptyRowAppends", {}, 0.0, { 1 }, true },
        AddCase { "FullRowTakesNothing", { 1, 1, 1, 1, 1, 1, 1 }, 0.0, { 1, 1, 1, 1, 1, 1, 1 }, false }),
    [](const testing::TestParamInfo<AddCase>& info) { return info.param.Name; });

struct UseCase {
    const char* Name;
    std::vector<int> Row;
    // The order is fixed: the first value decides between best card and uniform pick, the second
    // whether the neighbours merge.
    std::deque<double> Values; // pick draw, merge draw
    std::deque<int> Ints; // uniform position
    // A pick draw up to this chance plays the highest card. 0.0F with a draw of 0.9 therefore
    // forces the uniform pick, which then reads its position from Ints.
    float Best;
    int PlayedIndex;
    int PlayedStar;
    std::vector<int> Expected;
};

class AIUseDeck : public testing::TestWithParam<UseCase> { };

TEST_P(AIUseDeck, PlaysOneCardAndMergesItsNeighbours)
{
    AICardRow row;
    row.SetCards(GetParam().Row);
    ScriptedDraws draws;
    draws.Values = GetParam().Values;
    draws.Ints = GetParam().Ints;
    std::vector<int> summoned;
    // With a merge chance of 0.5, a draw of 0.5 merges and 0.51 does not. The pair is the two
    // cards that meet where the played one left: { 1, 2, 1 } without its middle becomes { 2 }, but
    // two twos stay apart even at a draw of 0.0.
    const AICardRow::Play play
        = row.UseDeck(draws, GetParam().Best, 0.5F, [&](int, int star) { summoned.push_back(star); });
    EXPECT_EQ(play.Index, GetParam().PlayedIndex);
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(summoned, std::vector<int> { GetParam().PlayedStar });
    EXPECT_EQ(row.Cards(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AIUseDeck,
    testing::Values(UseCase { "MiddleOfOneTwoOneMerges", { 1, 2, 1 }, { 0.9, 0.5 }, { 1 }, 0.0F, 1, 2, { 2 } },
        UseCase { "HighMergeDrawKeepsBoth", { 1, 2, 1 }, { 0.9, 0.51 }, { 1 }, 0.0F, 1, 2, { 1, 1 } },
        UseCase { "FourIsTooManyToMerge", { 2, 2, 2 }, { 0.9, 0.0 }, { 1 }, 0.0F, 1, 2, { 2, 2 } },
        UseCase { "EndCardHasNoPair", { 1, 1, 1 }, { 0.9, 0.0 }, { 2 }, 0.0F, 2, 1, { 1, 1 } },
        UseCase { "BestPicksTheLeftmostHighest", { 2, 3, 3 }, { 0.3, 1.0 }, {}, 0.3F, 1, 3, { 2, 3 } },
        UseCase { "AboveBestPicksUniformly", { 2, 3, 3 }, { 0.31, 1.0 }, { 0 }, 0.3F, 0, 2, { 3, 3 } }),
    [](const testing::TestParamInfo<UseCase>& info) { return info.param.Name; });

TEST(AICardRow, MaxStarIndexAndThreeStarCount)
{
    AICardRow row;
    row.SetCards({ 2, 3, 3 });
    // On a tie the leftmost card wins, so { 2, 3, 3 } gives position 1.
    EXPECT_EQ(row.GetMaxStarIdx(), 1);
    EXPECT_EQ(row.GetStar3Count(), 2);
    row.SetCards({ 1, 1 });
    EXPECT_EQ(row.GetMaxStarIdx(), 0);
    EXPECT_EQ(row.GetStar3Count(), 0);
}

TEST(AISummonPr, BasePartByCountAndExtraByThreeStars)
{
    Meta::AISummonPrMeta pr;
    pr.One = 0.1F;
    pr.Six = 0.6F;
    pr.Seven = 0.7F;
    pr.One3 = 0.01F;
    pr.Three3 = 0.03F;
    EXPECT_FLOAT_EQ(pr.GetPr(0, 0), -1.0F) << "an empty row is never played";
    EXPECT_FLOAT_EQ(pr.GetPr(1, 1), 0.11F);
    EXPECT_FLOAT_EQ(pr.GetPr(6, 0), 0.6F);
    // Both counts stop at the top of their tables: nine cards read Seven and four three-star cards
    // read Three3, giving 0.7 + 0.03.
    EXPECT_FLOAT_EQ(pr.GetPr(9, 4), 0.73F);
}

struct ClockCase {
    const char* Name;
    int BonusCardCoolTime;
    // The length of this list is also the number of ticks the test runs.
    std::vector<int> CardsPerSecond; // seconds 1, 2, ...
};

class AICardTimeline : public testing::TestWithParam<ClockCase> { };

TEST_P(AICardTimeline, RegularEveryThreeSecondsPlusBonus)
{
    AICardClock clock(GetParam().BonusCardCoolTime);
    std::vector<int> cards;
    for (std::size_t second = 0; second < GetParam().CardsPerSecond.size(); ++second) {
        cards.push_back(clock.Tick());
    }
    EXPECT_EQ(cards, GetParam().CardsPerSecond);
}

// Regular and bonus cards add up when they fall on the same second. With a bonus time of 5,
// bonuses come at 5, 10 and 15, and second 15 is also a regular one, hence the 2.
INSTANTIATE_TEST_SUITE_P(BonusCardCoolTimes, AICardTimeline,
    testing::Values(ClockCase { "NoBonus", 0, { 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1 } },
        ClockCase { "NegativeNeverFires", -2, { 0, 0, 1, 0, 0, 1, 0, 0, 1 } },
        ClockCase { "Five", 5, { 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 2 } },
        ClockCase { "Three", 3, { 0, 0, 2, 0, 0, 2 } }, ClockCase { "One", 1, { 1, 1, 2, 1, 1, 2 } }),
    [](const testing::TestParamInfo<ClockCase>& info) { return info.param.Name; });

} // namespace

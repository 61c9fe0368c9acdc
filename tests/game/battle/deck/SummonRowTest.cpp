#include "game/battle/core/BattleManager.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/harness/BattleHarness.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Battle::BattleHarness;
using Game::Battle::DeckSummonListView;
using Game::Battle::HarnessSetup;
using Game::Battle::HarnessTap;
using Game::Battle::SummonDeckView;

// Heroes of the starting deck: 1 and 2 use their skills from 2 stars.
constexpr int A = 1;
constexpr int B = 2;
constexpr int C = 3;

// A match played with the summon row only; the opponent summons nothing.
class RowMatch {
public:
    explicit RowMatch(std::vector<int> arrivals, std::vector<HarnessTap> taps = {}, int threeStarTrait = 0)
        : Harness(Setup(std::move(arrivals), std::move(taps), threeStarTrait), _game.World())
    {
    }

    static HarnessSetup Setup(std::vector<int> arrivals, std::vector<HarnessTap> taps, int threeStarTrait)
    {
        HarnessSetup setup;
        setup.UseSummonRow = true;
        setup.RowArrivals = std::move(arrivals);
        setup.Taps = std::move(taps);
        if (threeStarTrait > 0) {
            setup.PlayerTraits[15] = threeStarTrait;
        }
        return setup;
    }

    DeckSummonListView& Row() { return *Harness.Hud()->Row; }
    void RunUntil(double seconds)
    {
        while (Harness.Time() < seconds && Harness.Step()) { }
    }
    // The row left to right as hero x star, "1x1 2x2".
    std::string Cards()
    {
        std::string text;
        for (int i = 0; i < Row().StackCount(); ++i) {
            const SummonDeckView& card = *Row().DeckAt(i);
            text += (text.empty() ? "" : " ") + std::to_string(card.Id()) + "x" + std::to_string(card.Star());
        }
        return text;
    }

private:
    // The harness set-up's seed is the default one, as is this game's.
    Testing::TestGame _game;

public:
    BattleHarness Harness;
};

struct RowCase {
    const char* Name;
    std::vector<int> Arrivals;
    std::vector<HarnessTap> Taps;
    double At;
    const char* Expected;
    int Spawns; // the player's heroes summoned by then
};

class SummonRow : public testing::TestWithParam<RowCase> { };

// Cards enter at 0 s, 3 s, 6 s, ...; a tap comes half a second after a card.
TEST_P(SummonRow, HoldsTheExpectedCards)
{
    RowMatch match(GetParam().Arrivals, GetParam().Taps);
    match.RunUntil(GetParam().At);
    EXPECT_EQ(match.Cards(), GetParam().Expected);
    EXPECT_EQ(match.Harness.Log().Count("spawn"), GetParam().Spawns);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, SummonRow,
    testing::Values(RowCase { "EntryMergesIntoEqualLeftNeighbour", { A, B, B }, {}, 6.1, "1x1 2x2", 0 },
        RowCase { "TwoStarCardsStayApart", { B, B, A, B, B }, { { 12.5, 1 } }, 12.6, "2x2 2x2", 1 },
        RowCase { "OneAndTwoMakeThree", { A, A, A }, {}, 6.1, "1x3", 0 },
        RowCase { "ThreeStarsTakeNoMore", { A, A, A, A }, {}, 9.1, "1x3 1x1", 0 },
        RowCase { "UseMergesTheCardThatSlidIn", { A, B, A }, { { 6.5, 1 } }, 6.6, "1x2", 1 },
        RowCase { "UseMergesOneIntoTwoOnTheLeft", { A, B, A, A }, { { 9.5, 1 } }, 9.6, "1x3", 1 },
        RowCase { "TapOnAnEmptySlotDoesNothing", { A, B }, { { 3.5, 4 } }, 3.6, "1x1 2x1", 0 },
        RowCase { "UsedCardsLeaveTheRow", { A, B, C }, { { 0.5, 0 }, { 3.5, 0 } }, 6.1, "3x1", 2 }),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.Name; });

TEST(SummonRowTiming, PreviewCountsDownAndCardEntersEveryThreeSeconds)
{
    RowMatch match({ A, B, C });
    match.RunUntil(0.05);
    EXPECT_EQ(match.Row().StackCount(), 1);
    EXPECT_EQ(match.Row().PreviewId(), B);
    EXPECT_EQ(match.Row().CountdownText(), "3");
    match.RunUntil(1.05);
    EXPECT_EQ(match.Row().CountdownText(), "2");
    EXPECT_GT(match.Row().PreviewMask(), 0.5f);
    match.RunUntil(2.05);
    EXPECT_EQ(match.Row().CountdownText(), "1");
    EXPECT_LT(match.Row().PreviewMask(), 0.4f);
    match.RunUntil(2.95);
    EXPECT_EQ(match.Row().StackCount(), 1);
    match.RunUntil(3.05);
    EXPECT_EQ(match.Cards(), "1x1 2x1");
    EXPECT_EQ(match.Row().PreviewId(), C);
    EXPECT_EQ(match.Harness.Log().Count("card"), 2);
}

TEST(SummonRowFull, LastCardStillTakesAMergeAndOtherCardsWaitInThePreview)
{
    // Seven alternating cards fill the row; the eighth merges into the last; the
    // ninth cannot and waits until a card is used.
    RowMatch match({ A, B, A, B, A, B, A, A, B, C });
    match.RunUntil(21.6);
    EXPECT_EQ(match.Cards(), "1x1 2x1 1x1 2x1 1x1 2x1 1x2");
    match.RunUntil(25.0);
    EXPECT_EQ(match.Row().StackCount(), 7);
    EXPECT_EQ(match.Row().PreviewHoldId(), B);
    EXPECT_EQ(match.Row().CountdownText(), "");
    EXPECT_FALSE(match.Row().IsGenerating());
    match.RunUntil(40.0);
    EXPECT_EQ(match.Row().StackCount(), 7) << "a held card waits however long";

    ASSERT_TRUE(match.Harness.Hud()->TapSlot(0));
    EXPECT_EQ(match.Cards(), "2x1 1x1 2x1 1x1 2x1 1x2 2x1");
    EXPECT_TRUE(match.Row().IsGenerating());
    EXPECT_EQ(match.Row().PreviewId(), C);
    EXPECT_EQ(match.Row().PreviewHoldId(), -1);
}

TEST(SummonRowTrait, ThreeStarFirstCardOnlyForTheFirst)
{
    RowMatch match({ A, A }, {}, 1);
    match.RunUntil(3.1);
    EXPECT_EQ(match.Cards(), "1x3 1x1");
}

TEST(SummonRowSkill, SkillMarkOnlyWhenTheSkillGradeIsReachedExactly)
{
    {
        // Hero 1 uses its skill from 2 stars. One game at a time: this one goes first.
        RowMatch exact({ A, A });
        exact.RunUntil(3.2);
        EXPECT_EQ(exact.Row().DeckAt(0)->ShownStar(), 1) << "the merged stars show half a second later";
        EXPECT_FALSE(exact.Row().DeckAt(0)->ShowsSkill());
        exact.RunUntil(3.6);
        EXPECT_EQ(exact.Row().DeckAt(0)->ShownStar(), 2);
        EXPECT_TRUE(exact.Row().DeckAt(0)->ShowsSkill());
    }

    // 1 star receiving 2 goes past the grade: 3 stars, no skill portrait.
    RowMatch past({ A, B, A, A }, { { 9.5, 1 } });
    past.RunUntil(10.2);
    EXPECT_EQ(past.Cards(), "1x3");
    EXPECT_EQ(past.Row().DeckAt(0)->ShownStar(), 3);
    EXPECT_FALSE(past.Row().DeckAt(0)->ShowsSkill());
}

TEST(SummonRowUse, CardUsedBeforeItsMergedStarsShowSummonsWithThemAndStaysHidden)
{
    RowMatch match({ A, A, B }, { { 3.1, 0 } });
    match.RunUntil(4.0);
    EXPECT_NE(match.Harness.Log().Text().find("spawn mine#0 hero=1 star=2"), std::string::npos);
    EXPECT_EQ(match.Cards(), "");
    match.RunUntil(6.1);
    // The next card reuses a pooled object and shows its own single star.
    ASSERT_EQ(match.Cards(), "2x1");
    EXPECT_EQ(match.Row().DeckAt(0)->ShownStar(), 1);
    EXPECT_FALSE(match.Row().DeckAt(0)->ShowsSkill());
}

TEST(SummonRowTutorial, TapsTheRowsFirstCardWhateverObjectItIs)
{
    // After slot 0 is used, the first card object made is reused for the card at 9 s,
    // which enters at the row's right end.
    RowMatch match({ A, B, A, C }, { { 6.5, 0 } });
    match.RunUntil(9.5);
    ASSERT_EQ(match.Cards(), "2x1 1x1 3x1");
    match.Harness.Manager().TutorialSummon();
    EXPECT_EQ(match.Cards(), "1x1 3x1");
    EXPECT_NE(match.Harness.Log().Text().find("play mine slot=0 hero=2"), std::string::npos);
}

TEST(SummonRowOver, GameOverHidesEveryCardAndStopsTheRow)
{
    RowMatch match({ A, B, C });
    match.RunUntil(3.5);
    match.Harness.Manager().GameOver(true, false);
    match.RunUntil(9.0);
    EXPECT_EQ(match.Row().StackCount(), 0);
    EXPECT_FALSE(match.Row().IsGenerating());
    EXPECT_EQ(match.Harness.Log().Count("card"), 2);
    EXPECT_FALSE(match.Harness.Hud()->TapSlot(0));
}

} // namespace

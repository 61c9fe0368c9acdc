/*
 * Checks that a card shows as many star squares as its grade, from two sides. The parameterised
 * test plays a match with scripted card arrivals and taps, stops at a chosen time and measures the
 * squares of each card in the row on the canvas. The plain test drives a single StarView over
 * three children it builds itself and compares exact positions, so it needs no match.
 */
#include "game/battle/deck/StarView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/harness/BattleHarness.h"
#include "support/TestGame.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Battle::BattleHarness;
using Game::Battle::HarnessSetup;
using Game::Battle::SummonDeckView;

// At is the match time at which the row is inspected. It has to lie after the last merge has been
// displayed: in MergedOnEntry the two equal cards meet at 3 s and the third card enters at 6 s, so
// 7.0 sees a settled row.
struct StarCase {
    const char* Name;
    std::vector<int> Arrivals;
    std::vector<Game::Battle::HarnessTap> Taps;
    double At;
};

class StarRow : public testing::TestWithParam<StarCase> { };

// Every card shows as many squares as it has stars, each square on its own spot
// inside the card, once the merges have settled.
TEST_P(StarRow, EveryCardShowsOneSquarePerStar)
{
    HarnessSetup setup;
    setup.UseSummonRow = true;
    setup.RowArrivals = GetParam().Arrivals;
    setup.Taps = GetParam().Taps;
    Testing::TestGame game;
    BattleHarness harness(setup, game.World());
    // A false result from Step ends the loop too, so a match that stops early cannot hang the
    // test.
    while (harness.Time() < GetParam().At && harness.Step()) { }

    const auto& row = *harness.Hud()->Row;
    // An empty row would skip the loop below and pass without a single card checked.
    ASSERT_GT(row.StackCount(), 0);
    for (int slot = 0; slot < row.StackCount(); ++slot) {
        SCOPED_TRACE(slot);
        const SummonDeckView& card = *row.DeckAt(slot);
        // The shown grade trails the real one while a merge is displayed, so a mismatch here means
        // the row was inspected too early.
        EXPECT_EQ(card.ShownStar(), card.Star());
        const Engine::GameObject& stars = card.GetGameObject().FindRequired("Star");
        const Engine::UI::Rect cardBox
            = card.GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetCanvasRect();
        std::vector<Engine::UI::Rect> squares;
        for (std::size_t i = 0; i < stars.GetChildCount(); ++i) {
            const Engine::GameObject& square = stars.GetChild(i);
            // Squares above the grade stay as inactive children, so the child count alone would
            // not tell the grade.
            if (square.IsActiveSelf()) {
                squares.push_back(square.GetComponent<Engine::UI::RectTransform>()->GetCanvasRect());
            }
        }
        ASSERT_EQ(static_cast<int>(squares.size()), card.Star());
        for (std::size_t i = 0; i < squares.size(); ++i) {
            EXPECT_GE(squares[i].Min.x, cardBox.Min.x);
            EXPECT_LE(squares[i].Max.x, cardBox.Max.x);
            // Starting at i + 1 compares each pair once. Two squares count as apart when one ends
            // at or before the other's start, so touching edges pass.
            for (std::size_t j = i + 1; j < squares.size(); ++j) {
                EXPECT_TRUE(squares[i].Max.x <= squares[j].Min.x || squares[j].Max.x <= squares[i].Min.x)
                    << "squares " << i << " and " << j << " overlap";
            }
        }
    }
}

// In MergedAfterAUse the cards 1, 2, 1 enter at 0, 3 and 6 s. The tap at 6.5 s uses slot 1, the
// two 1s become neighbours and merge, and 8.0 s is still before the fourth card at 9 s.
INSTANTIATE_TEST_SUITE_P(Stars, StarRow,
    testing::Values(StarCase { "MergedOnEntry", { 1, 1, 2 }, {}, 7.0 },
        StarCase { "ThreeStarsFromTwoMerges", { 1, 1, 1, 1 }, {}, 10.0 },
        StarCase { "MergedAfterAUse", { 1, 2, 1, 3 }, { { 6.5, 1 } }, 8.0 },
        StarCase { "TwoStarsBesideOneStar", { 2, 2, 3, 3, 1 }, {}, 13.0 }),
    [](const testing::TestParamInfo<StarCase>& info) { return info.param.Name; });

// A row laid out as the card's template lays it: three stars 34 apart around x = 10.
TEST(StarView, TheShownStarsSitCentredOnTheRowWhateverTheGrade)
{
    Testing::TestWorld world;
    Engine::GameObject& row = world->CreateObject("Star");
    for (const float x : { -24.0f, 10.0f, 44.0f }) {
        row.CreateChild("Star").AddComponent<Engine::UI::RectTransform>().AnchoredPosition.x = x;
    }
    auto& view = row.AddComponent<Game::Battle::StarView>();
    // Two stars 34 apart around 10 stand at 10 - 17 = -7 and 10 + 17 = 27. Grade 0 hides all of
    // them, and grade 5 shows only the three squares that exist.
    struct Case {
        int grade;
        std::vector<float> xs;
    };
    // Back and forth: each grade from the one before it, so a shift is never kept.
    for (const Case& c : { Case { 1, { 10.0f } }, Case { 3, { -24.0f, 10.0f, 44.0f } }, Case { 2, { -7.0f, 27.0f } },
             Case { 1, { 10.0f } }, Case { 0, {} }, Case { 5, { -24.0f, 10.0f, 44.0f } } }) {
        SCOPED_TRACE(c.grade);
        view.SetStar(c.grade);
        std::vector<float> xs;
        for (std::size_t i = 0; i < row.GetChildCount(); ++i) {
            if (row.GetChild(i).IsActiveSelf()) {
                xs.push_back(row.GetChild(i).GetComponent<Engine::UI::RectTransform>()->AnchoredPosition.x);
            }
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(view.Shown(), static_cast<int>(c.xs.size()));
    }
}

} // namespace

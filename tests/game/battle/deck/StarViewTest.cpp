#include "game/battle/deck/StarView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/harness/BattleHarness.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Battle::BattleHarness;
using Game::Battle::HarnessSetup;
using Game::Battle::SummonDeckView;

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
    while (harness.Time() < GetParam().At && harness.Step()) { }

    const auto& row = *harness.Hud()->Row;
    ASSERT_GT(row.StackCount(), 0);
    for (int slot = 0; slot < row.StackCount(); ++slot) {
        SCOPED_TRACE(slot);
        const SummonDeckView& card = *row.DeckAt(slot);
        EXPECT_EQ(card.ShownStar(), card.Star());
        const Engine::GameObject& stars = card.GetGameObject().FindRequired("Star");
        const Engine::UI::Rect cardBox
            = card.GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetCanvasRect();
        std::vector<Engine::UI::Rect> squares;
        for (std::size_t i = 0; i < stars.GetChildCount(); ++i) {
            const Engine::GameObject& square = stars.GetChild(i);
            if (square.IsActiveSelf()) {
                squares.push_back(square.GetComponent<Engine::UI::RectTransform>()->GetCanvasRect());
            }
        }
        ASSERT_EQ(static_cast<int>(squares.size()), card.Star());
        for (std::size_t i = 0; i < squares.size(); ++i) {
            EXPECT_GE(squares[i].Min.x, cardBox.Min.x);
            EXPECT_LE(squares[i].Max.x, cardBox.Max.x);
            for (std::size_t j = i + 1; j < squares.size(); ++j) {
                EXPECT_TRUE(squares[i].Max.x <= squares[j].Min.x || squares[j].Max.x <= squares[i].Min.x)
                    << "squares " << i << " and " << j << " overlap";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stars, StarRow,
    testing::Values(StarCase { "MergedOnEntry", { 1, 1, 2 }, {}, 7.0 },
        StarCase { "ThreeStarsFromTwoMerges", { 1, 1, 1, 1 }, {}, 10.0 },
        StarCase { "MergedAfterAUse", { 1, 2, 1, 3 }, { { 6.5, 1 } }, 8.0 },
        StarCase { "TwoStarsBesideOneStar", { 2, 2, 3, 3, 1 }, {}, 13.0 }),
    [](const testing::TestParamInfo<StarCase>& info) { return info.param.Name; });

} // namespace

/*
 * Checks one ranking row in isolation and the ranking popup when there is no board. The row tests
 * feed RankingView::Set hand-made data and read back the text, style and sprites it chose,
 * including values outside the expected range. The popup test runs a game of its own, where no
 * RankingAPI instance exists, and expects a message in place of rows.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/SaveRepository.h"
#include "game/screens/ranking/RankingView.h"
#include "game/services/ranking/RankingAPI.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Services::RankingData;

class RankingViewTest : public testing::Test {
protected:
    Engine::GameObject& Row() { return *_row; }
    const Engine::UI::Text& TextOf(std::string_view path)
    {
        return *Row().Find(path)->GetComponent<Engine::UI::Text>();
    }
    const Engine::UI::Image& ImageOf(std::string_view path)
    {
        return *Row().Find(path)->GetComponent<Engine::UI::Image>();
    }

    Testing::TestGame _game;
    // The initialiser uses _game, and members are built in declaration order, so _game has to stay
    // declared above this one.
    Engine::GameObject* _row = &_game->Instantiate("RankingView");
};

TEST_F(RankingViewTest, MedalsForTheFirstThreeAndADashForNoRank)
{
    struct Case {
        int rank;
        bool medal;
        const char* text;
        const char* style;
    };
    // The cases sit on the edges: 3 is the last rank with a medal and 4 the first without, while 0
    // and -1 both mean no rank. One row object takes them all in turn, so rank 4 also checks that
    // the medal shown for rank 3 is hidden again.
    for (const Case c : { Case { 1, true, "1", "1" }, Case { 3, true, "3", "3" }, Case { 4, false, "4", "0" },
             Case { 9999, false, "9999", "0" }, Case { 10000, false, "10000", "0" }, Case { 0, false, "-", "0" },
             Case { -1, false, "-", "0" } }) {
        Row().GetComponent<Screens::RankingView>()->Set({ c.rank, 12500, 2, "Ari", "a" });
        EXPECT_EQ(Row().Find("ImageRank")->IsActiveSelf(), c.medal) << c.rank;
        EXPECT_EQ(TextOf("TextRank").GetPlainText(), c.text) << c.rank;
        EXPECT_EQ(TextOf("TextRank").Style, c.style) << c.rank;
        if (c.medal) {
            EXPECT_EQ(ImageOf("ImageRank").Sprite, "Sprites/Ranks/" + std::to_string(c.rank));
        }
    }
    // The last case set had rank -1, so score and tier are shown even for a player without a rank.
    EXPECT_EQ(TextOf("TextScore").GetPlainText(), "12,500");
    EXPECT_EQ(ImageOf("ImageTier").Sprite, "Sprites/Tiers/Tier_2");
}

TEST_F(RankingViewTest, OtherPlayersDataCannotBreakTheRow)
{
    Row().GetComponent<Screens::RankingView>()->Set({ 5, 1, 999, "<color=#ff0000>Admin</color>", "x" });
    EXPECT_EQ(TextOf("TextName").GetPlainText(), "<color=#ff0000>Admin</color>") << "tags drawn as written";
    EXPECT_NE(ImageOf("ImageTier").Sprite, "Sprites/Tiers/Tier_999") << "a tier past the table is clamped";
    // The lower end is clamped too: tier -4 becomes 1, so the sprite path names a tier that
    // exists.
    Row().GetComponent<Screens::RankingView>()->Set({ 5, 1, -4, "n", "x" });
    EXPECT_EQ(ImageOf("ImageTier").Sprite, "Sprites/Tiers/Tier_1");
}

// Without a board to reach (offline, or a game made without one) the page says so
// instead of standing empty under the player's own row.
TEST(RankingPopupTest, ABoardWithNoRowsSaysSo)
{
    Testing::TestGame game;
    Save::SaveRepository::Instance().SetGuestData();
    game->Instantiate("ViewMaker");
    // The rest of the test means something just when no ranking service exists, so it stops here
    // otherwise.
    ASSERT_EQ(Services::RankingAPI::Instance(), nullptr);
    UI::BasePopup* popup = UI::PopupPool::Instance(game.World()).GetPopup(UI::PopupType::Ranking);
    popup->SetOn(true);
    game.Frames(1);
    const Engine::GameObject& empty = popup->GetGameObject().FindRequired("TextEmpty");
    EXPECT_TRUE(empty.IsActiveSelf());
    EXPECT_FALSE(empty.GetComponent<Engine::UI::Text>()->GetText().empty());
}

} // namespace

/*
 * Plays the battle pass popup against a guest save. The fixture opens it through the popup pool,
 * presses its buttons by raising OnClick, and compares labels, gold and error messages with what
 * UserDB and the Meta tables give. Points go straight into UserDB, so the views have to follow the
 * save rather than anything the test tells them. A parameterised suite checks the slider's
 * arithmetic without a popup, and further tests check the bar's place behind the list and the
 * page's layout at two window sizes.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/meta/PassMeta.h"
#include "game/meta/PassRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/pass/BattlePassProgressSliderView.h"
#include "game/screens/pass/BattlePassView.h"
#include "game/screens/pass/GetPassRewardButton.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "support/ScreenBox.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Save::UserDB;

class BattlePassScreen : public testing::Test {
protected:
    // The guest save has to be in place before CheckPassSeason, because the season check goes
    // through UserDB.
    BattlePassScreen()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
        UserDB::Buy().CheckPassSeason();
    }
    // Closing first makes SetOn(true) a change from off to on even when the popup is already
    // showing, so a repeated call shows it afresh.
    Engine::GameObject& Open()
    {
        UI::BasePopup* popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::BattlePass);
        popup->Close();
        popup->SetOn(true);
        return popup->GetGameObject();
    }
    // The claim button of step `id`'s free or premium reward, among the list's cells.
    Screens::GetPassRewardButton* ButtonOf(Engine::GameObject& popup, int id, bool premium)
    {
        // Cells are matched by the step id they show, not by their place among the children. Null
        // means no cell shows that step, so callers assert before using the result.
        for (auto* view : popup.GetComponentsInChildren<Screens::BattlePassView>()) {
            if (view->Id() == id) {
                return view->GetGameObject()
                    .FindRequired(premium ? "Premium/ButtonGet" : "FreePassView/ButtonGet")
                    .GetComponent<Screens::GetPassRewardButton>();
            }
        }
        return nullptr;
    }
    static std::string TextOf(Engine::GameObject& root, std::string_view path)
    {
        return root.FindRequired(path).GetComponent<Engine::UI::Text>()->GetText();
    }
    // Gives an empty string while the error popup is off, so a press that raises no error cannot
    // match an expected message. The claims below each expect a different string id, so a message
    // left from an earlier press would not pass for the new one.
    std::string LastError()
    {
        auto* error = UI::PopupPool::Instance(_game.World()).GetPopup<UI::MessagePopup>(UI::PopupType::ErrorMessage);
        return error->IsOn() ? error->GetMessage() : std::string();
    }

    Testing::TestGame _game;
};

TEST_F(BattlePassScreen, ShowsTheStepItsPointsAndClaimsWhatIsReached)
{
    Engine::GameObject& popup = Open();
    const int need = Meta::PassRepository::Get(1).NeedPoints;
    EXPECT_EQ(TextOf(popup, "Season/Progress/TextStep"), Meta::StringRepository::GetWithFormat(264, 1));
    // With no points yet the current step is already 1, not 0, and the count runs towards that
    // step's own NeedPoints.
    EXPECT_EQ(TextOf(popup, "Season/Progress/TextProgress"), "<color=#ffad37>0</color> / " + std::to_string(need));

    Screens::GetPassRewardButton* free = ButtonOf(popup, 1, false);
    ASSERT_NE(free, nullptr);
    free->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_EQ(LastError(), Meta::StringRepository::Get(6016)) << "not reached yet";

    // Exactly NeedPoints is added, so this also checks that a step counts as reached on equality.
    // The button found earlier is kept: the cell must update in place, without the popup being
    // reopened.
    UserDB::Buy().Get().AddPassPoint(need);
    // A reason of -1 goes with a reward that can be claimed; the press that follows succeeds.
    EXPECT_EQ(free->Reason(), -1);
    EXPECT_TRUE(free->GetGameObject().FindRequired("HaveReward").IsActiveSelf());
    const long long gold = UserDB::Currency().GetGold();
    free->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_EQ(UserDB::Currency().GetGold(), gold + Meta::PassRepository::Get(1).FreeRewardCounts);
    EXPECT_TRUE(UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::BattlePassGetReward)->IsOn());
    EXPECT_TRUE(free->GetGameObject().GetParent()->FindRequired("Check").IsActiveSelf());
    free->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_EQ(LastError(), Meta::StringRepository::Get(6015)) << "claimed twice";

    Screens::GetPassRewardButton* premium = ButtonOf(popup, 1, true);
    ASSERT_NE(premium, nullptr);
    // Step 1 has been reached by now, so missing points cannot be what refuses this claim; the
    // missing premium pass is left as the cause.
    premium->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_EQ(LastError(), Meta::StringRepository::Get(6017)) << "no premium pass";
    EXPECT_TRUE(premium->GetGameObject().GetParent()->FindRequired("Lock").IsActiveSelf());
}

} // namespace

namespace {

// One row of the slider table. The name becomes part of the test's name, so it has to be unique
// and made of characters googletest accepts there.
struct BarCase {
    const char* name;
    Save::BuyRepository::PassProgress progress;
    float value;
};

class PassProgressBar : public testing::TestWithParam<BarCase> { };

Save::BuyRepository::PassProgress At(int step, double fill, bool allComplete = false)
{
    Save::BuyRepository::PassProgress progress;
    progress.Step = step;
    progress.Fill = fill;
    progress.AllComplete = allComplete;
    return progress;
}

// Ten steps: the whole bar is 10 x 284 + 10 = 2850 units; a step's marker sits 147
// units before the end of its stretch.
TEST_P(PassProgressBar, FillsTheFinishedStepsAndTheShareOfTheCurrentOne)
{
    // For step 3 at 0.25, two finished steps end at 10 + 2 x 284 = 578, less 147 gives the marker
    // at 431, and a quarter of 284 adds 71: 502 of 2850.
    EXPECT_NEAR(Screens::BattlePassProgressSliderView::Value(GetParam().progress, 10), GetParam().value, 1e-6f);
}

// In step 1 the fill counts from the bar's very start, so half of it is 142 units. The last case
// needs the AllComplete flag: the same sum for a full step 10 would stop at 2703 of 2850, short of
// the end.
INSTANTIATE_TEST_SUITE_P(Cases, PassProgressBar,
    testing::Values(BarCase { "Start", At(1, 0.0), 0.0f }, BarCase { "HalfTheFirstStep", At(1, 0.5), 142.0f / 2850.0f },
        BarCase { "AQuarterOfTheThird", At(3, 0.25), (431.0f + 71.0f) / 2850.0f },
        BarCase { "AllComplete", At(10, 1.0, true), 1.0f }),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(BattlePassScreen, TheBarBehindTheListSpansEveryStepShowsThePointsAndScrollsWithTheList)
{
    // The points are added before the popup opens, so the bar has to be right from its first
    // showing and not just after a change.
    UserDB::Buy().Get().AddPassPoint(Meta::PassRepository::Get(1).NeedPoints);
    Engine::GameObject& popup = Open();
    Engine::GameObject& bar = popup.FindRequired("Season/List/Content/ProgressSlider");
    const auto& rect = *bar.GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(rect.SizeDelta.x, static_cast<float>(Meta::PassRepository::GetCount()) * 294.0f);
    EXPECT_NEAR(bar.GetComponent<Engine::UI::Slider>()->GetValue(),
        Screens::BattlePassProgressSliderView::Value(UserDB::Buy().GetPassProgress(), Meta::PassRepository::GetCount()),
        1e-6f);
    EXPECT_GT(bar.GetComponent<Engine::UI::Slider>()->GetValue(), 0.0f) << "the first step is reached";

    auto& list = *popup.FindRequired("Season/List").GetComponent<Engine::UI::ScrollList>();
    // A known start is set first, since the position the list opens at is not assumed. The bar is
    // moved during a frame, hence one frame after each scroll.
    list.SetScrollPosition(0.0f);
    _game.Frames(1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.x, 0.0f);
    list.SetScrollPosition(500.0f);
    _game.Frames(1);
    // Compared with the position the list reports rather than with 500, so the check holds even if
    // the list limits the scroll. The bar moves left by as much as the list has scrolled.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.x, -list.GetScrollPosition()) << "the bar stays under its markers";
    // Without this a list that refused to scroll would pass the line above with 0 on both sides.
    EXPECT_GT(list.GetScrollPosition(), 0.0f);
}

} // namespace

namespace {

// Boxes come back in the window's own pixels, so they can be held against the sizes given to
// SetScreen.
Engine::UI::Rect OnScreen(const Engine::GameObject& node)
{
    return Testing::ScreenBox(*node.GetComponent<Engine::UI::RectTransform>());
}

TEST_F(BattlePassScreen, OnATallWindowTheSeasonIsDrawnLargerInsideTheScreenAndWideAgainExactly)
{
    Engine::GameObject& popup = Open();
    auto& screen = _game->GetSystem<Engine::UI::EventSystem>();
    screen.SetScreen({ 1280, 720 });
    _game.Frames(2);
    // Kept as the baseline for the return to this size at the end of the test.
    const Engine::UI::Rect wideList = OnScreen(popup.FindRequired("Season/List"));

    screen.SetScreen({ 480, 800 });
    _game.Frames(2);
    const Engine::UI::Rect list = OnScreen(popup.FindRequired("Season/List"));
    // At 480 px across, the wide layout would draw the list's 640 units 80 px high.
    EXPECT_GE(list.Height(), 300.0f);
    for (const char* path :
        { "Season/List", "Season/Progress", "Season/TextSeason", "Season/TextTime", "Season/ButtonBuyPass" }) {
        const Engine::UI::Rect box = OnScreen(popup.FindRequired(path));
        // Half a pixel of slack on each side absorbs rounding in the layout; anything further out
        // is off the 480 x 800 window.
        EXPECT_TRUE(box.Min.x >= -0.5f && box.Max.x <= 480.5f && box.Min.y >= -0.5f && box.Max.y <= 800.5f) << path;
    }
    // Y grows upwards in these boxes, so the button's top edge must lie lower than the bar's
    // bottom edge.
    EXPECT_LT(OnScreen(popup.FindRequired("Season/ButtonBuyPass")).Max.y,
        OnScreen(popup.FindRequired("Season/Progress")).Min.y)
        << "the buy button under the bar, not beside it";

    screen.SetScreen({ 1280, 720 });
    _game.Frames(2);
    const Engine::UI::Rect again = OnScreen(popup.FindRequired("Season/List"));
    // Equality is exact on purpose of the round trip: a layout that scaled the current values
    // instead of restoring the wide ones would drift here.
    EXPECT_TRUE(again == wideList);
}

} // namespace

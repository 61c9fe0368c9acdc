/*
 * Checks the rules the popup classes add to plain showing and hiding, with each test building its
 * own PopupWorld. Close actions run after the hide, non-closable popups ignore ordinary pops, and
 * views inside a popup hear about real changes of state. The observations come from a log filled
 * by the close actions and from the counters of the fixture's ProbeView.
 */
#include "PopupFixture.h"
#include "game/ui/popups/NonClosablePopup.h"
#include "game/ui/popups/PopupHandleCloseAction.h"
#include "game/ui/popups/PopupHaveOpenerHandleCloseAction.h"

#include <gtest/gtest.h>

namespace {

using Testing::PopupWorld;
using UI::PopupType;

// What a close action saw: whether the popup was already hidden when it ran.
struct CloseLog {
    std::vector<std::string> runs;
};

// Shared by both close-action classes. It closes the popup twice with one action and once after
// replacing it, so three entries are expected, with no trace of the first action in the last.
template <typename T> void ExpectCloseActionRunsAfterTheHide(PopupWorld& game, PopupType type)
{
    auto* popup = game.Pool().GetPopup<T>(type);
    ASSERT_NE(nullptr, popup);
    CloseLog log;
    popup->AddCloseAction([&] { log.runs.push_back(popup->IsOn() ? "first, shown" : "first, hidden"); });
    popup->Close();
    popup->SetOn(true);
    popup->Close();
    popup->AddCloseAction([&] { log.runs.push_back("second"); });
    popup->SetOn(true);
    popup->Close();
    EXPECT_EQ((std::vector<std::string> { "first, hidden", "first, hidden", "second" }), log.runs)
        << "the action runs after the hide, stays set, and a new one replaces it";
    EXPECT_TRUE(game.Pool().ClosableStack().empty());
}

TEST(PopupFamily, CloseActionsRunAfterEachCloseUntilReplaced)
{
    PopupWorld game;
    game.Define<UI::PopupHandleCloseAction>("LevelUpPopup");
    game.Define<UI::PopupHaveOpenerHandleCloseAction>("DailyRewardPopup");
    ExpectCloseActionRunsAfterTheHide<UI::PopupHandleCloseAction>(game, PopupType::LevelUp);
    ExpectCloseActionRunsAfterTheHide<UI::PopupHaveOpenerHandleCloseAction>(game, PopupType::DailyReward);
}

TEST(PopupFamily, ANonClosablePopupLeavesOnlyByForce)
{
    PopupWorld game;
    game.Define<UI::NonClosablePopup>("VersionCheckPopup");
    game.Define<UI::NonClosablePopup>("BattleMatchingPopup");
    game.Define<UI::Popup>("QuitPopup");
    UI::BasePopup& version = *game.Pool().GetPopup(PopupType::VersionCheck);
    UI::BasePopup& matching = *game.Pool().GetPopup(PopupType::BattleMatching);
    version.SetOn(true);
    matching.SetOn(true);
    EXPECT_FALSE(version.IsFull());

    // With no closable popup up, the first call offers the quit popup, which is why its template
    // is defined. The second call then finds that one to close, and the two non-closable popups
    // stay.
    game.Pool().Pop(false);
    game.Pool().Pop(true);
    EXPECT_TRUE(version.IsOn());
    EXPECT_TRUE(matching.IsOn());

    game.Pool().ForceClosePop();
    EXPECT_FALSE(matching.IsOn()) << "the most recent one goes first";
    EXPECT_TRUE(version.IsOn());
}

TEST(PopupFamily, AViewInsideAPopupFollowsItsShowsAndHidesAndStopsItsRoutines)
{
    PopupWorld game;
    game.Define<UI::Popup>("PausePopup");
    UI::BasePopup& pause = *game.Pool().GetPopup(PopupType::Pause);
    Testing::ProbeView& probe = PopupWorld::ProbeOf(pause);
    EXPECT_EQ(0, probe.Shown) << "a lookup tells nothing";
    pause.SetOn(true);
    EXPECT_EQ(1, probe.Shown) << "told once when shown";
    // The view is passed as a parameter and not captured: the lambda is a temporary that dies with
    // this statement, while parameters live on in the coroutine's frame.
    probe.StartRoutine([](Testing::ProbeView& view) -> Engine::Routine { co_await view.Wait(10.0); }(probe));
    ASSERT_EQ(1u, probe.RoutineCount());

    // No frame runs in this test, so the routine can end only through the hide, not by its ten
    // seconds passing.
    pause.Close();
    pause.SetOn(false);
    pause.SetOn(true);
    pause.SetOn(true);
    EXPECT_EQ(2, probe.Shown);
    EXPECT_EQ(1, probe.Hidden) << "a popup already in the asked state tells nobody";
    EXPECT_EQ(0u, probe.RoutineCount());
}

} // namespace

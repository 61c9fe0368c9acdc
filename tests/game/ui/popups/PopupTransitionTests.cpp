/*
 * Checks what happens when a popup is shown, closed or popped from inside another popup's show or
 * hide. Each test hangs an action on a popup's ProbeView, starts one transition from outside, and
 * then compares the pool's stacks and the shared log. The rule under test is that a request made
 * during a transition waits until that transition has ended, and that requests then run one at a
 * time in a fixed order. Stacks are compared as lists of names from bottom to top, so the last
 * name is the popup on top.
 */
#include "PopupFixture.h"
#include "game/ui/popups/NonClosablePopup.h"
#include "game/ui/popups/Popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using Testing::PopupWorld;
using Testing::ProbeView;
using UI::PopupType;

// Popups shown and hidden from inside another popup's show or hide actions.
class PopupTransitionTest : public ::testing::Test {
protected:
    // Defines bare popups under the names the pool makes them by, so these tests don't depend on
    // the real templates. Three differ from the plain ones: HeroPopup is full, ResultPopup ignores
    // the back key, and FeverMode goes on the non-closable stack.
    PopupTransitionTest()
    {
        for (const char* name : { "LevelUpPopup", "TierUpPopup", "QuitPopup" }) {
            game.Define<UI::Popup>(name);
        }
        game.Define<UI::Popup>("HeroPopup", [](UI::Popup& popup) { popup.Full = true; });
        game.Define<UI::Popup>("ResultPopup", [](UI::Popup& popup) { popup.ClosableByEsc = false; });
        game.Define<UI::NonClosablePopup>("FeverMode");
    }

    // The popup of `type`, made if needed and shown.
    UI::BasePopup& Made(PopupType type)
    {
        // Dereferenced unchecked, so `type` must be one that the constructor has defined.
        UI::BasePopup& popup = *game.Pool().GetPopup(type);
        popup.SetOn(true);
        return popup;
    }
    std::vector<std::string> Closable() { return PopupWorld::Names(game.Pool().ClosableStack()); }
    std::vector<std::string> NonClosable() { return PopupWorld::Names(game.Pool().NonClosableStack()); }

    PopupWorld game;
    // Shared by the probes whose Log points here, so the order of events across different popups
    // can be read from one list.
    std::vector<std::string> log;
};

// Asks for the tier-up popup in the middle of the level-up popup's show. It must end up above the
// level-up popup, and its own show must come second.
TEST_F(PopupTransitionTest, APopupOpenedWhileAnotherShowsStandsAboveIt)
{
    UI::BasePopup& levelUp = Made(PopupType::LevelUp);
    // Closed again so that the probe can be set up first; the show under test is the next one.
    levelUp.Close();
    ProbeView& probe = PopupWorld::ProbeOf(levelUp);
    probe.Log = &log;
    probe.OnShow = [&] {
        UI::BasePopup& tierUp = Made(PopupType::TierUp);
        // The log is attached after Made has already asked for the show, and the show still
        // appears in it. That works only because the show waits for the level-up popup's show to
        // end.
        PopupWorld::ProbeOf(tierUp).Log = &log;
        // A repeated request for the same popup: it must not lead to a second show.
        tierUp.SetOn(true);
    };

    levelUp.SetOn(true);
    EXPECT_EQ((std::vector<std::string> { "LevelUpPopup", "TierUpPopup" }), Closable());
    EXPECT_EQ((std::vector<std::string> { "LevelUpPopup show", "TierUpPopup show" }), log);
    EXPECT_EQ(1, PopupWorld::ProbeOf(Made(PopupType::TierUp)).Shown) << "made once, shown once";
}

TEST_F(PopupTransitionTest, APopupReopenedFromItsOwnHideEndsShownWithEveryViewTold)
{
    UI::BasePopup& levelUp = Made(PopupType::LevelUp);
    // A second view that hears the hide after the first one has reopened the popup.
    Engine::GameObject& second = levelUp.GetGameObject().CreateChild("Second");
    // The second view joins while the popup is already on.
    second.AddComponent<Engine::UI::RectTransform>();
    ProbeView& late = second.AddComponent<ProbeView>();
    ProbeView& first = PopupWorld::ProbeOf(levelUp);
    first.Log = &log;
    late.Log = &log;
    bool reopen = true;
    first.OnHide = [&] {
        // Lets only the first hide reopen the popup; a later one leaves it closed.
        if (std::exchange(reopen, false)) {
            levelUp.SetOn(true);
        }
    };

    levelUp.Close();
    EXPECT_TRUE(levelUp.IsOn());
    EXPECT_EQ((std::vector<std::string> { "LevelUpPopup" }), Closable());
    // Both probes log under the popup's name, so the entries come in pairs: two hides, then two
    // shows. Had the reopening run at once, a show would stand between the hides.
    EXPECT_EQ((std::vector<std::string> {
                  "LevelUpPopup hide", "LevelUpPopup hide", "LevelUpPopup show", "LevelUpPopup show" }),
        log)
        << "every view hears the hide before any hears the show again";
    // A popup that ends shown has told each view of one more show than hides. For the first view
    // that is two shows, from Made and from the reopening, against one hide.
    EXPECT_EQ(first.Shown, first.Hidden + 1);
    EXPECT_EQ(late.Shown, late.Hidden + 1);
}

// A full popup covers the lobby while it is on. Here it closes before its show has ended, and the
// home view must not be left switched off.
TEST_F(PopupTransitionTest, AFullPopupClosedFromItsOwnShowLeavesTheLobbyUncovered)
{
    game.LoadScene(1);
    auto& home = game.MakeHome();
    UI::BasePopup& hero = Made(PopupType::Hero);
    hero.Close();
    // Hooked up after the first show and close, so that only the next show closes itself.
    PopupWorld::ProbeOf(hero).OnShow = [&] { hero.Close(); };

    hero.SetOn(true);
    EXPECT_FALSE(hero.IsOn());
    EXPECT_TRUE(Closable().empty());
    EXPECT_TRUE(home.IsOn());
}

// The pool's own operations asked for from inside the level-up popup's show or hide:
// each runs once, after that transition, with the effect it has when asked for outside
// one. Below the level-up popup stand a result popup the back key leaves alone and a
// non-closable announcement.
enum class Moment { Show, Hide };

// One row of the table below: the operation, whether it is asked for in a show or a hide, and the
// stacks expected when all has settled, bottom first. The name also becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct AskedOperation {
    const char* name;
    Moment moment;
    std::function<void(UI::PopupPool&)> ask;
    std::vector<std::string> closableAfter;
    std::vector<std::string> nonClosableAfter;
};

// gtest finds this by argument lookup and uses it to print the parameter; without it the struct
// would be shown as raw bytes.
void PrintTo(const AskedOperation& operation, std::ostream* out)
{
    *out << operation.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test, so the
// helpers above can be used in TEST_P.
class AskedOperationTest : public PopupTransitionTest, public ::testing::WithParamInterface<AskedOperation> { };

TEST_P(AskedOperationTest, RunsOnceTheTransitionHasEnded)
{
    const AskedOperation& operation = GetParam();
    Made(PopupType::Result);
    Made(PopupType::FeverMode);
    UI::BasePopup& levelUp = Made(PopupType::LevelUp);
    int asked = 0;
    // Stands in the popup's show or hide and compares the stacks just before and just after the
    // request. They must be equal, since the operation may only be put off at this point.
    auto ask = [&] {
        ++asked;
        const auto closable = Closable();
        const auto nonClosable = NonClosable();
        operation.ask(game.Pool());
        EXPECT_EQ(closable, Closable()) << "no stack changes while the action runs";
        EXPECT_EQ(nonClosable, NonClosable());
    };
    ProbeView& probe = PopupWorld::ProbeOf(levelUp);
    if (operation.moment == Moment::Show) {
        // For a show the popup has to be closed before the hook is set; for a hide it is already
        // on and only needs closing.
        levelUp.Close();
        probe.OnShow = ask;
        levelUp.SetOn(true);
    } else {
        probe.OnHide = ask;
        levelUp.Close();
    }

    EXPECT_EQ(1, asked);
    EXPECT_EQ(operation.closableAfter, Closable());
    EXPECT_EQ(operation.nonClosableAfter, NonClosable());
    EXPECT_FALSE(game.Pool().IsInTransition());
}

// As the back key does it: closes the top closable popup unless that popup refuses. PopFromHide
// meets the result popup on top and leaves it there.
void Pop(UI::PopupPool& pool)
{
    pool.Pop(false);
}
// Ignores that refusal, so ForcedPopFromHide empties the closable stack where PopFromHide doesn't.
void ForcedPop(UI::PopupPool& pool)
{
    pool.Pop(true);
}
// Works on the non-closable stack: FeverMode goes, and the closable popups stay as they were.
void ForceClose(UI::PopupPool& pool)
{
    pool.ForceClosePop();
}
// Empties both stacks, including the popup that refuses the back key.
void CloseAll(UI::PopupPool& pool)
{
    pool.CloseAllPopups();
}

// From a show the level-up popup is the top one; from a hide the result popup is.
INSTANTIATE_TEST_SUITE_P(PopupTransition, AskedOperationTest,
    ::testing::Values(AskedOperation { "PopFromShow", Moment::Show, Pop, { "ResultPopup" }, { "FeverMode" } },
        AskedOperation { "ForcedPopFromShow", Moment::Show, ForcedPop, { "ResultPopup" }, { "FeverMode" } },
        AskedOperation { "ForceCloseFromShow", Moment::Show, ForceClose, { "ResultPopup", "LevelUpPopup" }, {} },
        AskedOperation { "CloseAllFromShow", Moment::Show, CloseAll, {}, {} },
        AskedOperation { "PopFromHide", Moment::Hide, Pop, { "ResultPopup" }, { "FeverMode" } },
        AskedOperation { "ForcedPopFromHide", Moment::Hide, ForcedPop, {}, { "FeverMode" } },
        AskedOperation { "ForceCloseFromHide", Moment::Hide, ForceClose, { "ResultPopup" }, {} },
        AskedOperation { "CloseAllFromHide", Moment::Hide, CloseAll, {}, {} }),
    [](const ::testing::TestParamInfo<AskedOperation>& info) { return std::string(info.param.name); });

// Two requests are made in one show, and the first of them causes a third. The pop runs first and
// hides the level-up popup; that hide asks for the quit popup, which is shown before the waiting
// tier-up popup. Hence the quit popup lies below the tier-up popup.
TEST_F(PopupTransitionTest, APopWhoseHideOpensAPopupFinishesBeforeTheNextAskedCall)
{
    UI::BasePopup& levelUp = Made(PopupType::LevelUp);
    UI::BasePopup& tierUp = Made(PopupType::TierUp);
    UI::BasePopup& quit = Made(PopupType::Quit);
    // All three are made and closed beforehand, so the log attached next holds only events of the
    // final show.
    tierUp.Close();
    quit.Close();
    levelUp.Close();
    for (UI::BasePopup* popup : { &levelUp, &tierUp, &quit }) {
        PopupWorld::ProbeOf(*popup).Log = &log;
    }
    // The level-up popup closes itself as soon as it shows and asks for the tier-up
    // popup; its hide opens the quit popup.
    PopupWorld::ProbeOf(levelUp).OnShow = [&] {
        game.Pool().Pop(false);
        tierUp.SetOn(true);
    };
    PopupWorld::ProbeOf(levelUp).OnHide = [&] { quit.SetOn(true); };

    levelUp.SetOn(true);
    EXPECT_FALSE(levelUp.IsOn());
    EXPECT_EQ((std::vector<std::string> { "QuitPopup", "TierUpPopup" }), Closable());
    EXPECT_EQ(
        (std::vector<std::string> { "LevelUpPopup show", "LevelUpPopup hide", "QuitPopup show", "TierUpPopup show" }),
        log);
}

} // namespace

/*
 * Checks PopupPool as the keeper of popup objects and of two stacks, one for closable and one for
 * non-closable popups. A popup is made at its first lookup but joins a stack when shown, and
 * leaves it when hidden. The stacks decide what the back key does, while full popups also hide the
 * home popup and the lobby parts. PopupPoolTest defines the templates, Open looks up and shows in
 * one step, and the tests compare the stacks by name from bottom to top.
 */
#include "PopupFixture.h"
#include "game/ui/popups/HideWhenFullUI.h"
#include "game/ui/popups/NonClosablePopup.h"
#include "game/ui/popups/Popup.h"
#include "game/values/Scene.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Testing::PopupWorld;
using UI::PopupType;

// For popups of class UI::Popup; the typed lookup gives null for a mismatched class. Non-closable
// popups are shown through the untyped lookup and SetOn instead.
UI::Popup& Open(PopupWorld& game, PopupType type)
{
    auto* popup = game.Pool().GetPopup<UI::Popup>(type);
    popup->SetOn(true);
    return *popup;
}

class PopupPoolTest : public ::testing::Test {
protected:
    PopupPoolTest()
    {
        // Four plain popups, two of them full, a result popup the back key leaves
        // alone, a non-closable announcement, and the quit and pause popups.
        game.Define<UI::Popup>("QuitPopup");
        game.Define<UI::Popup>("PausePopup");
        game.Define<UI::Popup>("LevelUpPopup");
        game.Define<UI::Popup>("TierUpPopup");
        // Full is set in the template, so it already holds when the popup is first shown and the
        // pool decides about covering the lobby.
        game.Define<UI::Popup>("HeroPopup", [](UI::Popup& popup) { popup.Full = true; });
        game.Define<UI::Popup>("ShopPopup", [](UI::Popup& popup) { popup.Full = true; });
        game.Define<UI::Popup>("ResultPopup", [](UI::Popup& popup) { popup.ClosableByEsc = false; });
        game.Define<UI::NonClosablePopup>("FeverMode");
        game.Define<UI::NonClosablePopup>("BattleStartPopup");
    }

    std::vector<std::string> Closable() { return PopupWorld::Names(game.Pool().ClosableStack()); }
    std::vector<std::string> NonClosable() { return PopupWorld::Names(game.Pool().NonClosableStack()); }

    PopupWorld game;
};

TEST_F(PopupPoolTest, APopupIsMadeOnceAndKeptAsItWas)
{
    UI::Popup& hero = Open(game, PopupType::Hero);
    EXPECT_EQ(&hero, game.Pool().GetPopup(PopupType::Hero));
    hero.Close();
    EXPECT_EQ(&hero, game.Pool().GetPopup(PopupType::Hero));
    EXPECT_FALSE(hero.IsOn()) << "fetching a made popup must not show it";
    // Still one after three lookups and a close: only the SetOn in Open counted as a show.
    EXPECT_EQ(1, PopupWorld::ProbeOf(hero).Shown);
    EXPECT_EQ(nullptr, game.Pool().GetPopup<UI::NonClosablePopup>(PopupType::Hero));
    // Home enters the pool through AddPopup, and until then a lookup gives null instead of making
    // one.
    EXPECT_EQ(nullptr, game.Pool().GetPopup(PopupType::Home)) << "the home popup is never made by name";
}

TEST_F(PopupPoolTest, ALookupShowsNothingAndTheViewsWaitForTheFirstShow)
{
    game.LoadScene(1);
    Testing::HomeProbe& home = game.MakeHome();
    UI::BasePopup& hero = *game.Pool().GetPopup(PopupType::Hero);
    EXPECT_FALSE(hero.IsOn());
    EXPECT_TRUE(Closable().empty()) << "a lookup puts nothing on a stack";
    EXPECT_TRUE(home.IsOn()) << "a full popup only looked up leaves the lobby uncovered";
    EXPECT_EQ(0, PopupWorld::ProbeOf(hero).Shown) << "the views are not told of a show that did not happen";
    // A second lookup takes the path of a popup that already exists, which must not show it
    // either.
    game.Pool().GetPopup(PopupType::Hero);
    EXPECT_FALSE(hero.IsOn());

    hero.SetOn(true);
    EXPECT_EQ(Closable(), (std::vector<std::string> { "HeroPopup" }));
    EXPECT_FALSE(home.IsOn());
    EXPECT_EQ(1, PopupWorld::ProbeOf(hero).Shown) << "told once, at the first show";
    hero.Close();
    EXPECT_EQ(1, PopupWorld::ProbeOf(hero).Hidden);
    EXPECT_TRUE(home.IsOn());
}

TEST_F(PopupPoolTest, RemovingFromTheMiddlePutsThoseAboveBackInReverseOrder)
{
    for (PopupType type : { PopupType::Quit, PopupType::LevelUp, PopupType::TierUp, PopupType::Pause }) {
        Open(game, type);
    }
    ASSERT_EQ((std::vector<std::string> { "QuitPopup", "LevelUpPopup", "TierUpPopup", "PausePopup" }), Closable());

    // Pause and then TierUp come off to reach LevelUp, and go back in the order they came off, so
    // Pause now lies below TierUp.
    game.Pool().GetPopup(PopupType::LevelUp)->Close();
    EXPECT_EQ((std::vector<std::string> { "QuitPopup", "PausePopup", "TierUpPopup" }), Closable());

    // The same again from the bottom: TierUp comes off first and goes back first, which happens to
    // restore the order of the two.
    game.Pool().GetPopup(PopupType::Quit)->Close();
    EXPECT_EQ((std::vector<std::string> { "TierUpPopup", "PausePopup" }), Closable());

    // The top popup has nothing above it, so the rest keeps its order.
    game.Pool().GetPopup(PopupType::Pause)->Close();
    EXPECT_EQ((std::vector<std::string> { "TierUpPopup" }), Closable());
}

TEST_F(PopupPoolTest, AHiddenPopupHiddenAgainLeavesTheStackAlone)
{
    for (PopupType type : { PopupType::Quit, PopupType::LevelUp, PopupType::TierUp }) {
        Open(game, type);
    }
    UI::BasePopup& levelUp = *game.Pool().GetPopup(PopupType::LevelUp);
    levelUp.Close();
    // LevelUp is no longer on the stack. A removal that took popups off while searching for it
    // would put these two back in reverse.
    game.Pool().RemovePopup(levelUp);
    EXPECT_EQ((std::vector<std::string> { "QuitPopup", "TierUpPopup" }), Closable());
}

TEST_F(PopupPoolTest, NonClosablePopupsLeaveTheirOwnStackAsThemselves)
{
    UI::BasePopup& fever = *game.Pool().GetPopup(PopupType::FeverMode);
    fever.SetOn(true);
    game.Pool().GetPopup(PopupType::BattleStart)->SetOn(true);
    // Fever lies under BattleStart, so this fails if a close simply takes the top of the stack.
    fever.Close();
    EXPECT_EQ((std::vector<std::string> { "BattleStartPopup" }), NonClosable());
    EXPECT_TRUE(Closable().empty());
}

// One way to leave a full popup: the scene, whether a second full popup stays open, and whether
// the home popup and the lobby part come back.
struct CoverCase {
    const char* name;
    int scene;
    bool secondFullOpen;
    bool homeShownAfterClose;
};

class LobbyCover : public PopupPoolTest, public ::testing::WithParamInterface<CoverCase> { };

TEST_P(LobbyCover, AFullPopupCoversTheLobbyUntilTheLastOneClosesInTheMainScene)
{
    const CoverCase& c = GetParam();
    game.LoadScene(c.scene);
    auto& home = game.MakeHome();
    // A lobby part that is not a popup; it is switched off and on as an object, in step with the
    // home popup.
    Engine::GameObject& part = game.World().CreateObject("PlayButton");
    part.AddComponent<UI::HideWhenFullUI>();

    Open(game, PopupType::LevelUp);
    EXPECT_TRUE(home.IsOn()) << "a popup that is not full leaves the lobby alone";

    UI::Popup& hero = Open(game, PopupType::Hero);
    if (c.secondFullOpen) {
        Open(game, PopupType::Shop);
    }
    EXPECT_FALSE(home.IsOn());
    EXPECT_FALSE(part.IsActiveSelf());

    // LevelUp lies under the full popups here, so it is taken from the middle of the stack while
    // the lobby stays covered.
    game.Pool().GetPopup(PopupType::LevelUp)->Close();
    EXPECT_FALSE(home.IsOn()) << "closing a popup that is not full never uncovers";

    hero.Close();
    // The lobby returns only in the main scene and with no full popup left. In the second case
    // Shop is still open, and in the battle and login scenes closing Hero brings nothing back.
    EXPECT_EQ(c.homeShownAfterClose, home.IsOn());
    EXPECT_EQ(c.homeShownAfterClose, part.IsActiveSelf());
    EXPECT_FALSE(game.Pool().ClosableStack().size() > 1) << "the home popup is never on a stack";
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyCover,
    ::testing::Values(CoverCase { "Lobby", Values::Scene::mainScene, false, true },
        CoverCase { "LobbyWithAnotherFull", Values::Scene::mainScene, true, false },
        CoverCase { "Battle", Values::Scene::battleScene, false, false },
        CoverCase { "Login", Values::Scene::loginScene, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupPoolTest, CloseMainHidesTheHomePopupAndTheLobbyParts)
{
    game.LoadScene(Values::Scene::mainScene);
    auto& home = game.MakeHome();
    Engine::GameObject& part = game.World().CreateObject("Menu");
    part.AddComponent<UI::HideWhenFullUI>();
    // Hides the lobby without a full popup being open.
    game.Pool().CloseMain();
    EXPECT_FALSE(home.IsOn());
    EXPECT_FALSE(part.IsActiveSelf());
}

struct BackKeyCase {
    const char* name;
    int scene;
    // Three states: no flag set, match running and match over. Only a running match in the battle
    // scene offers the pause popup.
    std::optional<bool> isGameOver; // the battle's flag, when the battle set one
    const char* opens;
};

class BackKeyWithNothingOpen : public PopupPoolTest, public ::testing::WithParamInterface<BackKeyCase> { };

TEST_P(BackKeyWithNothingOpen, OffersPauseInARunningMatchAndQuitElsewhere)
{
    const BackKeyCase& c = GetParam();
    game.LoadScene(c.scene);
    // Without a value the pool's flag is left unset, which is a case of its own: a battle scene
    // with no flag offers the quit popup.
    if (c.isGameOver) {
        const bool over = *c.isGameOver;
        game.Pool().SetIsGameOver([over] { return over; });
    }
    // A non-closable popup up changes nothing: it never takes the back key.
    game.Pool().GetPopup(PopupType::FeverMode)->SetOn(true);
    // The closable stack is empty, so the back key opens a popup instead of closing one.
    game.Pool().Pop(false);
    EXPECT_EQ((std::vector<std::string> { c.opens }), Closable());
    EXPECT_EQ((std::vector<std::string> { "FeverMode" }), NonClosable());
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKeyWithNothingOpen,
    ::testing::Values(BackKeyCase { "Lobby", Values::Scene::mainScene, false, "QuitPopup" },
        BackKeyCase { "RunningBattle", Values::Scene::battleScene, false, "PausePopup" },
        BackKeyCase { "BattleOver", Values::Scene::battleScene, true, "QuitPopup" },
        BackKeyCase { "BattleWithoutFlag", Values::Scene::battleScene, std::nullopt, "QuitPopup" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupPoolTest, TheBackKeyClosesTheTopPopupButNeverTheResult)
{
    Open(game, PopupType::LevelUp);
    Open(game, PopupType::TierUp);
    game.Pool().Pop(false);
    EXPECT_EQ((std::vector<std::string> { "LevelUpPopup" }), Closable());

    Open(game, PopupType::Result);
    // Pressed twice, because the first press must not close the result and the second must not
    // reach past it to LevelUp.
    game.Pool().Pop(false);
    game.Pool().Pop(false);
    EXPECT_EQ((std::vector<std::string> { "LevelUpPopup", "ResultPopup" }), Closable());

    // Passing true overrides ClosableByEsc, so the result closes and LevelUp is on top again.
    game.Pool().Pop(true);
    EXPECT_EQ((std::vector<std::string> { "LevelUpPopup" }), Closable());
}

TEST_F(PopupPoolTest, TheBackKeyArrivesThroughTheUIRoot)
{
    Open(game, PopupType::LevelUp);
    // Goes through the input system and one frame instead of calling Pop, so it also proves that
    // the key is wired to the pool.
    game.World().GetInput().PressKey(Engine::Key::Back);
    game.Frames().Frames(1);
    EXPECT_TRUE(Closable().empty());
}

TEST_F(PopupPoolTest, CloseAllPopupsEmptiesBothStacks)
{
    Open(game, PopupType::LevelUp);
    // Result ignores the back key but must still go when everything is closed.
    Open(game, PopupType::Result);
    game.Pool().GetPopup(PopupType::FeverMode)->SetOn(true);
    game.Pool().GetPopup(PopupType::BattleStart)->SetOn(true);
    ASSERT_TRUE(game.Pool().IsPopupOpened());
    game.Pool().CloseAllPopups();
    EXPECT_FALSE(game.Pool().IsPopupOpened());
    // Empty stacks alone would not prove this: each popup must also be hidden, not just dropped
    // from its stack.
    for (PopupType type : { PopupType::LevelUp, PopupType::Result, PopupType::FeverMode, PopupType::BattleStart }) {
        EXPECT_FALSE(game.Pool().GetPopup(type)->IsOn()) << ObjectName(type);
    }
}

// A popup that refuses to hide (its own SetOn keeps it shown) must not hold the
// close-all loop for ever.
class StubbornPopup : public UI::Popup {
public:
    // A request to hide returns false without calling the base class, so the popup stays on and
    // does not take itself off the stack.
    bool SetOn(bool isOn) override { return isOn ? UI::Popup::SetOn(true) : false; }
};

TEST_F(PopupPoolTest, CloseAllPopupsEndsWhenAPopupWillNotHide)
{
    game.Define<StubbornPopup>("GiveUpPopup");
    Open(game, PopupType::LevelUp);
    // Shown last, so it lies above LevelUp, and the loop has to get past it to close the popup
    // below.
    game.Pool().GetPopup(PopupType::GiveUp)->SetOn(true);
    game.Pool().CloseAllPopups();
    // The pool must drop the popup from its stack even though it stays shown; a loop that waited
    // for it to leave by itself would not end.
    EXPECT_TRUE(Closable().empty());
    EXPECT_FALSE(game.Pool().GetPopup(PopupType::LevelUp)->IsOn());
}

} // namespace

#include "PopupFixture.h"
#include "game/ui/popups/Popup.h"

#include <gtest/gtest.h>

namespace {

using Testing::PopupWorld;
using Testing::ProbeView;
using UI::PopupType;

// Popups shown and hidden from inside another popup's show or hide actions.
class PopupTransitionTest : public ::testing::Test {
protected:
    PopupTransitionTest()
    {
        for (const char* name : { "LevelUpPopup", "TierUpPopup", "QuitPopup" }) {
            game.Define<UI::Popup>(name);
        }
        game.Define<UI::Popup>("HeroPopup", [](UI::Popup& popup) { popup.Full = true; });
    }

    UI::BasePopup& Made(PopupType type) { return *game.Pool().GetPopup(type); }
    std::vector<std::string> Closable() { return PopupWorld::Names(game.Pool().ClosableStack()); }

    PopupWorld game;
    std::vector<std::string> log;
};

TEST_F(PopupTransitionTest, APopupOpenedWhileAnotherShowsStandsAboveIt)
{
    UI::BasePopup& levelUp = Made(PopupType::LevelUp);
    levelUp.Close();
    ProbeView& probe = PopupWorld::ProbeOf(levelUp);
    probe.Log = &log;
    probe.OnShow = [&] {
        UI::BasePopup& tierUp = Made(PopupType::TierUp);
        PopupWorld::ProbeOf(tierUp).Log = &log;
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
    second.AddComponent<Engine::UI::RectTransform>();
    ProbeView& late = second.AddComponent<ProbeView>();
    ProbeView& first = PopupWorld::ProbeOf(levelUp);
    first.Log = &log;
    late.Log = &log;
    bool reopen = true;
    first.OnHide = [&] {
        if (std::exchange(reopen, false)) {
            levelUp.SetOn(true);
        }
    };

    levelUp.Close();
    EXPECT_TRUE(levelUp.IsOn());
    EXPECT_EQ((std::vector<std::string> { "LevelUpPopup" }), Closable());
    EXPECT_EQ((std::vector<std::string> {
                  "LevelUpPopup hide", "LevelUpPopup hide", "LevelUpPopup show", "LevelUpPopup show" }),
        log)
        << "every view hears the hide before any hears the show again";
    EXPECT_EQ(first.Shown, first.Hidden + 1);
    EXPECT_EQ(late.Shown, late.Hidden + 1);
}

TEST_F(PopupTransitionTest, AFullPopupClosedFromItsOwnShowLeavesTheLobbyUncovered)
{
    game.LoadScene(1);
    auto& home = game.MakeHome();
    UI::BasePopup& hero = Made(PopupType::Hero);
    hero.Close();
    PopupWorld::ProbeOf(hero).OnShow = [&] { hero.Close(); };

    hero.SetOn(true);
    EXPECT_FALSE(hero.IsOn());
    EXPECT_TRUE(Closable().empty());
    EXPECT_TRUE(home.IsOn());
}

} // namespace

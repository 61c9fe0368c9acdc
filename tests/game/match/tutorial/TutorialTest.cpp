/*
 * Plays a new guest through the tutorial by raising button clicks and advancing simulated time,
 * from the lobby into the first battle. The fixture enters the lobby with fresh guest data; its
 * helpers press the tutorial's button, read its text and count the clock and heroes. The tests
 * follow the current step number, the one state that tells how far the run has come. They cover
 * the full walk, the mask and arrow on changing screens, a match left early, and a battle started
 * without the tutorial view. Finishing or leaving the match must both clear NeedTutorial.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/match/TimeView.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/match/tutorial/TutorialStep.h"
#include "game/meta/StringRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "support/ScreenBox.h"
#include "support/TestGame.h"
#include "tests/game/screens/lobby/LobbyDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using Game::Match::TutorialManager;

// A new player from the lobby's first entry into the first match.
class TutorialRun : public testing::Test {
protected:
    TutorialRun()
    {
        // Guest data makes NeedTutorial true, as the last test here asserts, so it has to be in
        // place before the lobby is entered.
        Save::SaveRepository::Instance().SetGuestData();
        lobby.Enter();
        lobby.TapIntro();
    }

    // Returns null once the tutorial has ended, so the tests ask for it anew at each use instead
    // of keeping the pointer.
    TutorialManager* Tutorial() { return TutorialManager::Instance(game.World()); }
    void Press()
    {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_NE(Tutorial(), nullptr);
        Tutorial()->GetGameObject().FindRequired("ButtonGoNext").GetComponent<Engine::UI::Button>()->OnClick.Raise();
        // One frame passes before control returns, so callers see the state after the click has
        // had a frame to work.
        game.Frames(1);
    }
    std::string Script()
    {
        return Tutorial()->GetGameObject().FindRequired("Script/Text").GetComponent<Engine::UI::Text>()->GetText();
    }
    int ClockSeconds()
    {
        auto* manager = Game::Battle::BattleManager::Instance(game.World());
        return dynamic_cast<Game::Match::TimeView*>(manager->Flow.TimeView)->TotalSeconds();
    }
    int Heroes(bool isMine) { return Game::Battle::CharacterHolder::Instance(game.World()).GetCount(isMine); }

    // Through the lobby steps into the battle, until the start popup hands over.
    void IntoTheMatch()
    {
        // The loop goes by the step counter, not by a fixed number of presses, so it serves
        // callers at different steps: it presses twice from step 0 and once from step 1.
        while (Tutorial()->CurrentStep() < 2) {
            Press();
        }
        ASSERT_FALSE(Tutorial()->GetGameObject().IsActiveSelf()) << "hidden while the match sets up";
        // Waits in slices of one simulated second, 20 at most, and stops as soon as the view is
        // active. If the popup never hands over, the test fails below instead of looping forever.
        for (int second = 0; second < 20 && !Tutorial()->GetGameObject().IsActiveSelf(); ++second) {
            game.RunFor(1.0);
        }
        ASSERT_EQ(lobby.Scene(), Values::Scene::battleScene);
        ASSERT_TRUE(Tutorial()->GetGameObject().IsActiveSelf()) << "shown again by the start popup";
    }

    Testing::TestGame game;
    // Declared after the game because it is built from it: members are constructed in this order
    // and destroyed in reverse.
    Testing::LobbyDriver lobby { game };
};

// The fourteen presses are two up to the battle (one here, one inside IntoTheMatch), eleven in the
// loop for steps 3 to 13, and the last one that ends the tutorial.
TEST_F(TutorialRun, FourteenPressesWalkThroughTheMatchWithTheOpponentAndClockIdleUntilTheLast)
{
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_EQ(Tutorial()->CurrentStep(), 0);
    EXPECT_EQ(Script(), Meta::StringRepository::Get(7001));
    Press();
    Engine::GameObject& hole = Tutorial()->GetGameObject().FindRequired("ReverseMask/Hole");
    EXPECT_TRUE(hole.IsActiveInHierarchy()) << "step 1 shows the play button through the mask";
    EXPECT_FLOAT_EQ(hole.GetComponent<Engine::UI::RectTransform>()->SizeDelta.x, 467.28f);
    EXPECT_TRUE(Tutorial()->GetGameObject().FindRequired("Arrow").IsActiveSelf());

    IntoTheMatch();
    EXPECT_EQ(Script(), Meta::StringRepository::Get(7003)) << "the step-2 text waited in the hidden view";
    for (int press = 3; press <= 13; ++press) {
        SCOPED_TRACE(press);
        // Counted before the press, since the check below is relative: press 7 must add exactly
        // one hero and the other presses none.
        const int mine = Heroes(true);
        Press();
        game.RunFor(1.0);
        EXPECT_EQ(Tutorial()->CurrentStep(), press);
        EXPECT_EQ(Script(), Meta::StringRepository::Get(Game::Match::TutorialSteps()[press].Script));
        EXPECT_EQ(ClockSeconds(), 0) << "no clock before the last press";
        EXPECT_EQ(Heroes(false), 0) << "no opponent before the last press";
        EXPECT_EQ(Heroes(true), press == 7 ? mine + 1 : mine) << "the seventh press summons the row's first card";
    }
    // Read after thirteen presses and again after the fourteenth, which shows that the last press
    // alone clears the flag.
    EXPECT_TRUE(Save::UserDB::Record().NeedTutorial());
    Press();
    EXPECT_EQ(Tutorial(), nullptr) << "the last press ends the tutorial";
    EXPECT_FALSE(Save::UserDB::Record().NeedTutorial());
    game.RunFor(4.0);
    // Four seconds have run, so asking for 3 leaves up to one second of slack for the clock to get
    // going.
    EXPECT_GE(ClockSeconds(), 3) << "the clock starts in the same press";
}

TEST_F(TutorialRun, ThePlayButtonStepsHoleAndArrowFollowTheButtonIntoThePortraitLayoutAndBack)
{
    // Hole, arrow and button are separate nodes, so they are compared by their boxes on the screen
    // and not by their own local positions.
    const auto onScreen = [](const Engine::GameObject& node) {
        return Testing::ScreenBox(*node.GetComponent<Engine::UI::RectTransform>());
    };
    const auto screen = [this](int width, int height) {
        game->GetSystem<Engine::UI::EventSystem>().SetScreen({ width, height });
        // Boxes are measured only after two frames have passed with the new size.
        game.Frames(2);
    };
    const Engine::GameObject& play = lobby.Home().GetGameObject().FindRequired("ButtonPlay");
    screen(480, 800);
    Press();
    ASSERT_EQ(Tutorial()->CurrentStep(), 1);
    // Starts at the size in which the step was entered, then turns to landscape and back to
    // portrait, so the hole and arrow must move with the button while the step stays open.
    for (const auto& [width, height] : { std::pair { 480, 800 }, std::pair { 1280, 720 }, std::pair { 720, 1280 } }) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        screen(width, height);
        const Engine::UI::Rect button = onScreen(play);
        const Engine::UI::Rect hole = onScreen(Tutorial()->GetGameObject().FindRequired("ReverseMask/Hole"));
        const Engine::UI::Rect arrow = onScreen(Tutorial()->GetGameObject().FindRequired("Arrow"));
        EXPECT_NEAR(hole.Center().x, button.Center().x, 0.5f);
        EXPECT_NEAR(hole.Center().y, button.Center().y, 0.5f);
        // Matching centres alone would accept a hole smaller than the button, so all four edges
        // are compared as well.
        EXPECT_TRUE(hole.Min.x <= button.Min.x && hole.Max.x >= button.Max.x && hole.Min.y <= button.Min.y
            && hole.Max.y >= button.Max.y)
            << "the whole button shows through the hole";
        EXPECT_TRUE(arrow.Center().x > button.Min.x && arrow.Center().x < button.Max.x) << "over the button";
        // Larger y is higher on the screen: the arrow's lower edge lies above the button's upper
        // edge, by less than one button height.
        EXPECT_GT(arrow.Min.y, button.Max.y) << "above it, pointing down at it";
        EXPECT_LT(arrow.Min.y - button.Max.y, button.Height()) << "close to it";
    }
}

// Name becomes part of the generated test name, so it must be unique within the suite and hold
// only letters, digits and underscores. GiveUp chooses between quitting through the popups and
// losing the king.
struct LeaveCase {
    const char* Name;
    bool GiveUp;
};

// Adds the parameter to the existing fixture, so both cases start from the same lobby entry as the
// plain tests.
class TutorialLeft : public TutorialRun, public testing::WithParamInterface<LeaveCase> { };

TEST_P(TutorialLeft, AMatchLeftBeforeTheLastStepEndsTheTutorialAndTheLobbyMakesNoSecondOne)
{
    IntoTheMatch();
    // Two presses lead from step 2 to step 4, well before the step that would end the tutorial in
    // the normal way.
    Press();
    Press();
    ASSERT_EQ(Tutorial()->CurrentStep(), 4);
    if (GetParam().GiveUp) {
        // Quitting takes two confirmations after this pop: the give-up button of the Pause popup,
        // then the quit button of the GiveUp popup.
        lobby.Pool().Pop(false);
        lobby.Pool()
            .GetPopup(UI::PopupType::Pause)
            ->GetGameObject()
            .FindRequired("Buttons/ButtonGiveUp")
            .GetComponent<Engine::UI::Button>()
            ->OnClick.Raise();
        lobby.Pool()
            .GetPopup(UI::PopupType::GiveUp)
            ->GetGameObject()
            .FindRequired("ButtonQuit")
            .GetComponent<Engine::UI::Button>()
            ->OnClick.Raise();
    } else {
        Game::Battle::King* king = Game::Battle::CharacterHolder::Instance(game.World()).YourKing();
        // The damage is far above the king's health: with 3600 left it comes to 1,036,000. The
        // added million keeps the blow large even when little health is left.
        king->Attacked(king->GetHp() * 10.0f + 1e6f, Game::Battle::DamageType::Normal);
    }
    game.Frames(2);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_FALSE(Save::UserDB::Record().NeedTutorial());
    // Boots the lobby scene again because a tutorial still marked as needed could come up there a
    // second time.
    game.Game().Boot(Values::Scene::mainScene);
    game.RunFor(2.0);
    EXPECT_EQ(Tutorial(), nullptr) << "no second tutorial view in the lobby";
}

INSTANTIATE_TEST_SUITE_P(Ends, TutorialLeft,
    testing::Values(LeaveCase { "KingFalls", false }, LeaveCase { "GiveUpQuit", true }),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.Name); });

// Uses no fixture, because TutorialRun would go through the lobby and open the tutorial view.
// NeedTutorial stays true here, yet the clock must run without any press.
TEST(TutorialStart, AFirstMatchEnteredWithoutTheTutorialViewStartsAsAnyOther)
{
    Testing::TestGame game;
    Save::SaveRepository::Instance().SetGuestData();
    ASSERT_TRUE(Save::UserDB::Record().NeedTutorial());
    game.Game().Boot(Values::Scene::battleScene);
    // Only 2 of these 8 seconds have to show on the clock, which leaves the rest for the match to
    // set up.
    game.RunFor(8.0);
    auto* manager = Game::Battle::BattleManager::Instance(game.World());
    ASSERT_NE(manager, nullptr);
    EXPECT_GE(dynamic_cast<Game::Match::TimeView*>(manager->Flow.TimeView)->TotalSeconds(), 2);
}

} // namespace

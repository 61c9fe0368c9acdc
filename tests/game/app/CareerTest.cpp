#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/app/ScriptedPlayer.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/save/ConditionChecker.h"
#include "game/save/RecordType.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// What a player finds of their progress.
struct Progress {
    int Wins = 0;
    int Level = 0;
    int Exp = 0;
    int Score = 0;
    long long Gold = 0;
    bool TutorialDone = false;
    std::vector<int> Deck;

    static Progress Now()
    {
        return { Save::UserDB::Record().GetAsInt(Save::RecordType::Win), Save::UserDB::Level().GetLevel(),
            Save::UserDB::Level().GetExp(), Save::UserDB::Level().GetScore(),
            static_cast<long long>(Save::UserDB::Currency().GetGold()), !Save::UserDB::Record().NeedTutorial(),
            Save::UserDB::Battle().GetDeck() };
    }
    bool operator==(const Progress&) const = default;
};

// A whole career run headless, as a new player: the login scene, guest play, the
// tutorial match and the matches after it through the lobby's play button, each won
// by felling the enemy King once play runs; the scripted player presses everything
// else (the intro, the tutorial, the result's box and claim, the announcements).
class Career : public testing::Test {
protected:
    int Scene() { return game.World().GetScenes().GetActiveSceneIndex(); }
    UI::PopupPool& Pool() { return UI::PopupPool::Instance(game.World()); }

    void StartTheApp()
    {
        game.Game().Boot(Values::Scene::loginScene);
        Engine::GameObject& player = game->CreateObject("ScriptedPlayer");
        game->DontDestroyOnLoad(player);
        player.AddComponent<App::ScriptedPlayer>().Plays = App::ScriptedPlayer::Policy::Idle;
        game.RunFor(1.0);
    }

    // Plays on until `wins` matches are won and the lobby is shown again.
    void PlayUntilWins(int wins)
    {
        for (int second = 0; second < 600; ++second) {
            game.RunFor(1.0);
            if (Scene() == Values::Scene::mainScene && Save::UserDB::Record().GetAsInt(Save::RecordType::Win) >= wins) {
                return;
            }
            // The hero list lowers the new-hero mark when the new hero's entry opens.
            const auto shown = Pool().ClosableStack();
            if (std::any_of(shown.begin(), shown.end(),
                    [](UI::BasePopup* popup) { return popup->GetGameObject().GetName() == "HeroPopup"; })) {
                Save::ConditionChecker::Instance().RemoveCondition(Save::ConditionType::NewHero);
            }
            if (Scene() != Values::Scene::battleScene || Game::Battle::BattleManager::IsGameOver(game.World())
                || Game::Match::TutorialManager::Instance(game.World()) != nullptr
                || !Pool().NonClosableStack().empty()) {
                continue;
            }
            Game::Battle::King* king = Game::Battle::CharacterHolder::Instance(game.World()).YourKing();
            if (king != nullptr) {
                king->Attacked(king->GetHp() * 10.0f + 1e6f, Game::Battle::DamageType::Normal);
            }
        }
        FAIL() << "did not reach " << wins << " wins";
    }

    Testing::TestGame game;
};

TEST_F(Career, ANewPlayerPlaysTheTutorialAndThreeMoreMatchesQuitsAndFindsEverythingAfterARestart)
{
    StartTheApp();
    ASSERT_EQ(Scene(), Values::Scene::loginScene);
    Engine::GameObject* guest = game->Find("login/LoginScreen/LoginButtons/ButtonGuest");
    ASSERT_NE(guest, nullptr);
    guest->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    game.RunFor(0.5);
    ASSERT_EQ(Scene(), Values::Scene::mainScene);
    EXPECT_TRUE(Save::UserDB::Record().NeedTutorial());

    PlayUntilWins(1);
    EXPECT_FALSE(Save::UserDB::Record().NeedTutorial()) << "the tutorial match was read through";
    PlayUntilWins(4);
    const Progress played = Progress::Now();
    EXPECT_EQ(played.Wins, 4);
    EXPECT_GT(played.Level, 1);
    EXPECT_GT(played.Score, 0);

    game->RequestQuit();
    game.RunFor(1.0);
    ASSERT_TRUE(game->IsQuitRequested()) << "the quit goes through once saved";

    game.Restart();
    StartTheApp();
    EXPECT_EQ(Scene(), Values::Scene::mainScene) << "a returning guest goes straight to the lobby";
    EXPECT_EQ(Progress::Now(), played);
}

} // namespace

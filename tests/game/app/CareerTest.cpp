#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "game/app/ScriptedPlayer.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/meta/TraitMeta.h"
#include "game/meta/TraitRepository.h"
#include "game/save/BuyRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/CurrencyRepository.h"
#include "game/save/HeroData.h"
#include "game/save/HeroRepository.h"
#include "game/save/MissionData.h"
#include "game/save/ProgressRepository.h"
#include "game/save/RecordType.h"
#include "game/save/SaveRepository.h"
#include "game/save/ShopData.h"
#include "game/save/TraitPointRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/hero/DeckSelected.h"
#include "game/screens/hero/HeroDetailView.h"
#include "game/screens/hero/HeroView.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/screens/pass/BattlePassView.h"
#include "game/screens/pass/GetPassRewardButton.h"
#include "game/screens/shop/ShopGemstoneView.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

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
    std::vector<int> HeroLevels; // by hero id, from 1
    std::vector<int> Gemstones;
    std::vector<int> TraitLevels; // by trait id, from 1
    int TraitPoints = 0;
    int MissionId = 0;
    int PassPoints = 0;
    std::vector<int> FreePassRewarded;
    std::vector<int> PurchasedOffers;

    static Progress Now()
    {
        Progress now;
        now.Wins = Save::UserDB::Record().GetAsInt(Save::RecordType::Win);
        now.Level = Save::UserDB::Level().GetLevel();
        now.Exp = Save::UserDB::Level().GetExp();
        now.Score = Save::UserDB::Level().GetScore();
        now.Gold = static_cast<long long>(Save::UserDB::Currency().GetGold());
        now.TutorialDone = !Save::UserDB::Record().NeedTutorial();
        now.Deck = Save::UserDB::Battle().GetDeck();
        Save::UserDB::Hero().ForEachHero([&now](Save::HeroData& hero) {
            now.HeroLevels.push_back(hero.Level());
            now.Gemstones.push_back(hero.Gemstone());
        });
        for (const Meta::TraitMeta* trait : Meta::TraitRepository::GetAll()) {
            now.TraitLevels.push_back(Save::UserDB::TraitPoint().GetLevel(trait->Id));
        }
        now.TraitPoints = Save::UserDB::TraitPoint().GetTraitPoint();
        now.MissionId = Save::UserDB::Mission().GetMission().Id();
        now.PassPoints = Save::UserDB::Buy().Get().PassPoint();
        now.FreePassRewarded = Save::UserDB::Buy().Get().FreePassRewarded();
        const auto& shop = Save::UserDB::Currency().Get().Shop();
        for (int id : shop.Keys()) {
            if (shop.Find(id)->IsPurchased()) {
                now.PurchasedOffers.push_back(id);
            }
        }
        return now;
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
        _player = &player;
        game.RunFor(1.0);
    }

    // From here the test's own presses drive the lobby: the scripted player would
    // dismiss every popup and press play.
    void TakeOverInTheLobby()
    {
        ASSERT_EQ(Scene(), Values::Scene::mainScene);
        _player->SetActive(false);
        // What the lobby announces on the way back is read and put away with the back
        // key, as a player would, until the lobby is quiet.
        int quiet = 0;
        for (int beat = 0; beat < 400 && quiet < 8; ++beat) {
            game.RunFor(0.25);
            const auto shown = Pool().ClosableStack();
            if (shown.empty()) {
                quiet = Pool().IsPopupOpened() ? 0 : quiet + 1;
                continue;
            }
            quiet = 0;
            if (shown.back()->GetGameObject().GetName() == "HeroPopup") {
                Save::ConditionChecker::Instance().RemoveCondition(Save::ConditionType::NewHero);
            }
            Pool().Pop(false);
        }
        ASSERT_EQ(quiet, 8) << "the lobby never settled";
    }

    Engine::GameObject& Home()
    {
        Screens::LobbyView* lobby = Screens::LobbyView::Find(game.World());
        EXPECT_NE(lobby, nullptr);
        return lobby->GetGameObject().FindRequired("Menu/Home");
    }
    // A press on the button at `path` below `root`, then a beat for what it opens.
    void Press(Engine::GameObject& root, std::string_view path)
    {
        Engine::GameObject* node = root.Find(path);
        ASSERT_NE(node, nullptr) << path;
        ASSERT_TRUE(node->IsActiveInHierarchy()) << path;
        auto* button = node->GetComponent<Engine::UI::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->OnClick.Raise();
        game.RunFor(0.5);
    }
    UI::BasePopup* Top()
    {
        const auto shown = Pool().ClosableStack();
        return shown.empty() ? nullptr : shown.back();
    }
    std::string TopName() { return Top() == nullptr ? std::string() : Top()->GetGameObject().GetName(); }
    // The back key on the top popup, and a beat.
    void Back()
    {
        Pool().Pop(false);
        game.RunFor(0.6);
    }
    template <typename T> std::vector<T*> Shown(UI::BasePopup& popup)
    {
        return popup.GetGameObject().GetComponentsInChildren<T>();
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
    Engine::GameObject* _player = nullptr;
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
    EXPECT_EQ(Progress::Now().Wins, 4);
    EXPECT_GT(Progress::Now().Level, 1);
    EXPECT_GT(Progress::Now().Score, 0);
    TakeOverInTheLobby();

    // The shop: a gemstone offer bought with gold won in the matches.
    Press(Home(), "BottomBar/ButtonShop");
    ASSERT_EQ(TopName(), "ShopPopup");
    Screens::ShopGemstoneView* offerView = nullptr;
    const Save::ShopData* offer = nullptr;
    for (Screens::ShopGemstoneView* view : Shown<Screens::ShopGemstoneView>(*Top())) {
        const Save::ShopData* found = Save::UserDB::Currency().Get().Shop().Find(view->ShopId());
        if (!view->IsLocked() && found != nullptr && !found->IsPurchased()
            && Save::UserDB::Hero().GetHero(found->CharacterId()).IsUnlocked()) {
            offerView = view;
            offer = found;
            break;
        }
    }
    ASSERT_NE(offerView, nullptr) << "no offer for a hero the player has";
    const int gemHero = offer->CharacterId();
    const int gemsBefore = Save::UserDB::Hero().GetHero(gemHero).Gemstone();
    const long long goldBefore = Save::UserDB::Currency().GetGold();
    ASSERT_GE(goldBefore, offer->Price()) << "the matches paid for one offer";
    const int bought = offer->Count();
    offerView->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    game.RunFor(0.5);
    EXPECT_EQ(Save::UserDB::Hero().GetHero(gemHero).Gemstone(), gemsBefore + bought);
    EXPECT_EQ(TopName(), "ShopGetRewardPopup");
    Back(); // the reward
    Back(); // the shop
    ASSERT_EQ(Top(), nullptr);

    // The hero screen: the hero of those gemstones levels up, then the newcomer the
    // tiers unlocked takes a deck slot.
    Press(Home(), "BottomBar/ButtonHero");
    ASSERT_EQ(TopName(), "HeroPopup");
    UI::BasePopup& heroes = *Top();
    // The entry of hero `id`, the list dragged to wherever it shows.
    auto entryOf = [&](int id) -> Screens::HeroView* {
        auto* list = heroes.GetGameObject().GetComponentInChildren<Engine::UI::ScrollList>();
        for (float position : { -1.0f, 0.0f, 1e6f }) {
            if (position >= 0.0f && list != nullptr) {
                list->SetScrollPosition(position);
                game.RunFor(0.1);
            }
            for (Screens::HeroView* view : Shown<Screens::HeroView>(heroes)) {
                if (view->Data() != nullptr && view->Data()->Id() == id) {
                    return view;
                }
            }
        }
        return nullptr;
    };
    ASSERT_NE(entryOf(gemHero), nullptr);
    entryOf(gemHero)->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    game.RunFor(0.5);
    Screens::HeroDetailView* detailView = heroes.GetGameObject().GetComponentInChildren<Screens::HeroDetailView>();
    ASSERT_NE(detailView, nullptr);
    Engine::GameObject& detail = detailView->GetGameObject();
    const int heroLevel = Save::UserDB::Hero().GetLevel(gemHero);
    Press(detail, "ButtonUpgrade");
    EXPECT_EQ(Save::UserDB::Hero().GetLevel(gemHero), heroLevel + 1);
    EXPECT_EQ(TopName(), "HeroLevelUpPopup");
    Back();
    ASSERT_EQ(TopName(), "HeroPopup");

    int newcomer = 0;
    Save::UserDB::Hero().ForEachHero([&newcomer](Save::HeroData& hero) {
        if (newcomer == 0 && hero.IsUnlocked() && !Save::UserDB::Battle().IsSelected(hero.Id())) {
            newcomer = hero.Id();
        }
    });
    ASSERT_NE(newcomer, 0) << "the tiers climbed unlocked a hero outside the deck";
    ASSERT_NE(entryOf(newcomer), nullptr);
    entryOf(newcomer)->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    game.RunFor(0.5);
    const int leaving = Save::UserDB::Battle().GetDeck()[4];
    Press(detail, "ButtonDeckChange");
    std::vector<Screens::DeckSelected*> slots = Shown<Screens::DeckSelected>(heroes);
    auto slot = std::find_if(slots.begin(), slots.end(), [](Screens::DeckSelected* s) { return s->Index() == 4; });
    ASSERT_NE(slot, slots.end());
    Press((*slot)->GetGameObject(), "ButtonChange");
    EXPECT_EQ(Save::UserDB::Battle().GetDeck()[4], newcomer);
    EXPECT_FALSE(Save::UserDB::Battle().IsSelected(leaving));
    Back();
    ASSERT_EQ(Top(), nullptr);

    // The trait screen: the point of the level reached goes into the first trait.
    Press(Home(), "BottomBar/ButtonTrait");
    ASSERT_EQ(TopName(), "TraitPopup");
    const int points = Save::UserDB::TraitPoint().GetTraitPoint();
    ASSERT_GT(points, 0);
    Press(Top()->GetGameObject(), "TraitDescriptionView/ButtonLevelUp");
    EXPECT_EQ(Save::UserDB::TraitPoint().GetLevel(1), 1) << "the screen opens on the first trait";
    EXPECT_EQ(Save::UserDB::TraitPoint().GetTraitPoint(), points - 1);
    Back();
    ASSERT_EQ(Top(), nullptr);

    // The first mission (a finished match) is claimed from the lobby's mission line.
    const int mission = Save::UserDB::Mission().GetMission().Id();
    ASSERT_TRUE(Save::UserDB::Mission().GetMission().IsComplete());
    const long long goldBeforeMission = Save::UserDB::Currency().GetGold();
    Press(Home(), "LeftMenu/Missions/MissionView");
    EXPECT_EQ(TopName(), "MissionGetRewardPopup");
    EXPECT_GT(Save::UserDB::Mission().GetMission().Id(), mission) << "the next mission of the chain";
    EXPECT_GT(Save::UserDB::Currency().GetGold(), goldBeforeMission);
    Back();
    ASSERT_EQ(Top(), nullptr);

    // The pass: the points of four wins reach the first step; its free reward is claimed.
    Press(Home(), "BottomBar/ButtonPass");
    ASSERT_EQ(TopName(), "BattlePassPopup");
    ASSERT_TRUE(Save::UserDB::Buy().IsPassComplete(1));
    // The list opens on the step being worked on: a drag back to the first one.
    Top()->GetGameObject().GetComponentInChildren<Engine::UI::ScrollList>()->SetScrollPosition(0.0f);
    game.RunFor(0.1);
    Screens::GetPassRewardButton* claim = nullptr;
    for (Screens::BattlePassView* step : Shown<Screens::BattlePassView>(*Top())) {
        if (step->Id() == 1) {
            claim = step->GetGameObject()
                        .FindRequired("FreePassView/ButtonGet")
                        .GetComponent<Screens::GetPassRewardButton>();
        }
    }
    ASSERT_NE(claim, nullptr);
    claim->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    game.RunFor(0.5);
    EXPECT_EQ(Save::UserDB::Buy().Get().FreePassRewarded(), std::vector<int> { 1 });
    EXPECT_EQ(TopName(), "BattlePassGetRewardPopup");
    Back();
    Back();
    ASSERT_EQ(Top(), nullptr);

    const Progress played = Progress::Now();

    game->RequestQuit();
    // The save is written on the writer's own thread; the quit waits for it.
    game.RunFor(1.0);
    for (int beat = 0; beat < 400 && !game->IsQuitRequested(); ++beat) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        game.Frames(1);
    }
    ASSERT_TRUE(game->IsQuitRequested()) << "the quit goes through once saved";

    game.Restart();
    StartTheApp();
    EXPECT_EQ(Scene(), Values::Scene::mainScene) << "a returning guest goes straight to the lobby";
    EXPECT_EQ(Progress::Now(), played);
}

} // namespace

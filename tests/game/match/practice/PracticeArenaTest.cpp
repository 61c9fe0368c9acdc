#include "game/match/practice/PracticeArena.h"

#include "engine/core/FramePace.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/ScriptedPlayer.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/harness/BattleLog.h"
#include "game/battle/session/BattleEvents.h"
#include "game/match/practice/PracticeHud.h"
#include "game/match/practice/PracticePopup.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using Game::Battle::BattleManager;
using Game::Match::PracticeArena;
using Game::Match::PracticeHud;
using Game::Match::PracticeSetup;

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A game in its lobby with the player's data written out, ready to practise.
// The preference store writes through, so its file is compared as it stands.
class Practice : public ::testing::Test {
public:
    explicit Practice(std::uint64_t seed = 7)
        : test(Testing::SeededOptions(seed))
    {
        test.Game().Boot(Values::Scene::mainScene);
        test.RunFor(1.0);
        SaveNow();
    }

    // An immediate save, written out before this returns.
    void SaveNow()
    {
        test.State().GetSaveRepository().SaveImmediate(true);
        test.State().GetWriter().Finish();
    }

    Engine::World& World() { return test.World(); }
    // Real frames of the main loop: as many game frames each as the pace says.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            Engine::FramePace::Of(World()).Frame(Engine::Clock::HeadlessFrame);
        }
    }
    void RunFor(double seconds)
    {
        const double end = test.Time() + seconds;
        while (test.Time() < end) {
            Frames(1);
        }
    }
    PracticeArena& Arena() { return PracticeArena::Of(World()); }
    int Scene() { return World().GetScenes().GetActiveSceneIndex(); }

    // A set-up unlike the player's own: other levels, every trait gone, a harder AI.
    PracticeSetup Unusual(double speed)
    {
        PracticeSetup setup = PracticeArena::FromPlayer();
        for (const int hero : setup.Deck) {
            setup.HeroLevels[hero] = 7;
        }
        setup.AILevel = 3;
        setup.Speed = speed;
        return setup;
    }

    PracticeHud& Hud()
    {
        PracticeHud* hud = PracticeHud::Instance(World());
        EXPECT_NE(hud, nullptr);
        return *hud;
    }

    void Press(std::string_view path)
    {
        Engine::GameObject* node = Hud().GetGameObject().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }

    std::string SummaryResult()
    {
        return Hud().GetGameObject().Find("Summary/TextResult")->GetComponent<Engine::UI::Text>()->GetText();
    }

    // Into the battle with a scripted player pressing the summon row.
    void Enter(const PracticeSetup& setup)
    {
        Arena().Start(setup);
        Frames(1);
        ASSERT_EQ(Scene(), Values::Scene::battleScene);
        World().CreateObject("ScriptedPlayer").AddComponent<App::ScriptedPlayer>();
    }

    // Until the battle ends, or `limit` game seconds.
    void PlayToTheEnd(double limit = 400.0)
    {
        const double end = test.Time() + limit;
        while (!BattleManager::IsGameOver(World()) && test.Time() < end) {
            Frames(1);
        }
        ASSERT_TRUE(BattleManager::IsGameOver(World()));
    }

    Testing::TestGame test;
};

TEST_F(Practice, PlayedRestartedAndGivenUpLeavesTheSavedPlayerUntouched)
{
    const std::string save = FileBytes(test.State().GetSaveRepository().FilePath());
    const std::string prefs = FileBytes(test.UserDir() / "prefs.json");
    ASSERT_FALSE(save.empty());
    const int energy = Save::UserDB::Currency().GetEnergy();
    const int ai = Save::UserDB::Battle().GetAI();
    const std::vector<int> deck = Save::UserDB::Battle().GetDeck();
    const int level = Save::UserDB::Hero().GetLevel(deck.front());

    Enter(Unusual(4.0));
    // The battle reads the chosen set-up; the player's own stays beside it.
    EXPECT_EQ(Save::UserDB::Hero().GetLevel(deck.front()), 7);
    EXPECT_EQ(Save::UserDB::Battle().GetAI(), 3);
    PlayToTheEnd();
    RunFor(1.0);
    EXPECT_TRUE(Hud().GetGameObject().Find("Summary")->IsActiveSelf());
    const std::string outcome = SummaryResult();
    EXPECT_TRUE(outcome == Meta::StringRepository::Get(2113) || outcome == Meta::StringRepository::Get(2114))
        << outcome;

    Press("Summary/ButtonAgain");
    RunFor(20.0);
    ASSERT_EQ(Scene(), Values::Scene::battleScene);
    EXPECT_FALSE(BattleManager::IsGameOver(World()));
    Press("ButtonRestart");
    RunFor(10.0);
    EXPECT_FALSE(BattleManager::IsGameOver(World()));
    Press("ButtonGiveUp");
    RunFor(1.0);
    EXPECT_TRUE(BattleManager::IsGameOver(World()));
    EXPECT_EQ(SummaryResult(), Meta::StringRepository::Get(2114));

    Press("Summary/ButtonLobby");
    RunFor(2.0);
    EXPECT_EQ(Scene(), Values::Scene::mainScene);
    EXPECT_FALSE(Arena().IsActive());
    EXPECT_EQ(Engine::FramePace::Of(World()).Get(), 1.0);
    EXPECT_EQ(Save::UserDB::Currency().GetEnergy(), energy);
    EXPECT_EQ(Save::UserDB::Battle().GetAI(), ai);
    EXPECT_EQ(Save::UserDB::Hero().GetLevel(deck.front()), level);
    // Whatever the lobby saves now writes the same player as before.
    SaveNow();
    EXPECT_EQ(FileBytes(test.State().GetSaveRepository().FilePath()), save);
    EXPECT_EQ(FileBytes(test.UserDir() / "prefs.json"), prefs);
}

TEST_F(Practice, PauseMenuGiveUpReturnsToTheLobbyWithNothingRecorded)
{
    const std::string save = FileBytes(test.State().GetSaveRepository().FilePath());
    Enter(Unusual(1.0));
    RunFor(12.0);
    UI::PopupPool& pool = UI::PopupPool::Instance(World());
    pool.GetPopup(UI::PopupType::Pause)->SetOn(true);
    pool.GetPopup(UI::PopupType::Pause)
        ->GetGameObject()
        .Find("Buttons/ButtonGiveUp")
        ->GetComponent<Engine::UI::Button>()
        ->OnClick.Raise();
    pool.GetPopup(UI::PopupType::GiveUp)
        ->GetGameObject()
        .Find("ButtonQuit")
        ->GetComponent<Engine::UI::Button>()
        ->OnClick.Raise();
    RunFor(2.0);
    EXPECT_EQ(Scene(), Values::Scene::mainScene);
    EXPECT_FALSE(Arena().IsActive());
    SaveNow();
    EXPECT_EQ(FileBytes(test.State().GetSaveRepository().FilePath()), save);
}

// The whole match's log from one fresh game at `speed`.
std::string PlayedLog(double speed)
{
    struct Run : Practice {
        void TestBody() override { }
    } game;
    Game::Battle::BattleLog log(game.World().GetClock());
    game.World().GetSystem<Game::Battle::BattleEvents>().Attach(&log);
    // The scripted player joins at the same game frame either way; then the pace changes.
    game.Enter(game.Unusual(1.0));
    game.Arena().SetSpeed(speed);
    game.PlayToTheEnd();
    game.World().GetSystem<Game::Battle::BattleEvents>().Attach(nullptr);
    return log.Text();
}

TEST(PracticeSpeed, ChangesThePaceAndNeverTheMatch)
{
    const std::string normal = PlayedLog(1.0);
    ASSERT_GT(normal.size(), 1000U);
    EXPECT_EQ(PlayedLog(4.0), normal);
    EXPECT_EQ(PlayedLog(0.5), normal);
}

TEST_F(Practice, SetUpPopupStepsEachChoiceWithinItsRange)
{
    auto* popup = UI::PopupPool::Instance(World()).GetPopup<Game::Match::PracticePopup>(UI::PopupType::Practice);
    ASSERT_NE(popup, nullptr);
    popup->SetOn(true);
    const std::vector<int> deck = Save::UserDB::Battle().GetDeck();

    popup->StepSlot(0);
    popup->StepAI(-1);
    popup->StepSpeed(1);
    popup->StepSpeed(1);
    popup->StepLevel(-1);
    PracticeSetup chosen = popup->Chosen();
    // Down from the first AI level wraps to the last; two steps up from 1x is 4x.
    EXPECT_GT(chosen.AILevel, 1);
    EXPECT_EQ(chosen.Speed, 4.0);
    for (const int hero : chosen.Deck) {
        EXPECT_EQ(std::count(chosen.Deck.begin(), chosen.Deck.end(), hero), 1) << hero;
    }
    if (PracticeArena::FieldableHeroes().size() > deck.size()) {
        EXPECT_NE(chosen.Deck[0], deck[0]);
    }
    // The highest level, for the deck's heroes only.
    EXPECT_EQ(chosen.HeroLevels.size(), deck.size());

    popup->StepSpeed(1);
    popup->StepTraits(1);
    chosen = popup->Chosen();
    EXPECT_EQ(chosen.Speed, 0.5);
    ASSERT_FALSE(chosen.TraitLevels.empty());
    for (const auto& [trait, level] : chosen.TraitLevels) {
        EXPECT_EQ(level, 0) << trait;
    }
    EXPECT_EQ(Save::UserDB::Battle().GetDeck(), deck);
}

} // namespace

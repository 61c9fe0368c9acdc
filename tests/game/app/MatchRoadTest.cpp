/*
 * Drives whole matches through the real popups, scenes and save data, from the battle scene's
 * opening to the result, the reward boxes and the way back to the lobby. The fixture owns one
 * seeded game; its helpers boot scenes, run game time, press buttons by raising their click
 * events, and end a match by killing a King. Tests then compare the saved records, the currency,
 * the open popups and the active scene. Order matters throughout: a press acts on the popup as it
 * stands, and delayed effects need a RunFor before they are checked.
 */
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/ScriptedPlayer.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/match/GameResultPopup.h"
#include "game/match/MatchRecord.h"
#include "game/match/RewardedAdSlot.h"
#include "game/match/RewardsBoxView.h"
#include "game/match/RewardsView.h"
#include "game/match/TimeView.h"
#include "game/meta/AIMeta.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/DesignData.h"
#include "game/meta/StringRepository.h"
#include "game/save/BuyRepository.h"
#include "game/save/CurrencyRepository.h"
#include "game/save/RecordRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/adverts/AdvertScreen.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace {

using Game::Battle::BattleManager;
using Game::Match::MatchRecord;
using UI::PopupType;

// An advert that pays only when the test says so.
class HeldAdvert final : public Game::Match::IRewardedAd {
public:
    void ShowAd(std::function<void()> afterAd) override { Pending = std::move(afterAd); }
    // Only counts. The pending callback stays, so a test can still grant the advert after the
    // cancel and see whether a late payment has any effect.
    void CancelPending() override { ++Cancels; }
    void Grant()
    {
        // The callback is moved out and cleared before it runs. A second Grant then pays nothing,
        // and a callback that asks for another advert does not have its new request wiped.
        auto pay = std::move(Pending);
        Pending = nullptr;
        if (pay) {
            pay();
        }
    }
    std::function<void()> Pending;
    int Cancels = 0;
};

// The battle scene of a whole game, entered as the matching scene hands over to it.
class MatchRoad : public ::testing::Test {
protected:
    MatchRoad()
        : test(Testing::SeededOptions(5))
    {
    }

    Engine::World& World() { return test.World(); }
    void Boot(int scene) { test.Game().Boot(scene); }
    UI::PopupPool& Pool() { return UI::PopupPool::Instance(World()); }
    bool IsOn(PopupType type) { return Pool().GetPopup(type)->IsOn(); }
    MatchRecord& Record() { return MatchRecord::Of(World()); }
    int Count(Save::RecordType type) { return Save::UserDB::Record().GetAsInt(type); }
    long long PlaySeconds()
    {
        // The cast drops fractions, so 12.9 seconds of play reads as 12 and can be compared with
        // the whole seconds of the match clock.
        return std::chrono::duration_cast<std::chrono::seconds>(
            Save::UserDB::Record().GetAsTimeSpan(Save::RecordType::PlayTime))
            .count();
    }

    void RunFor(double seconds) { test.RunFor(seconds); }

    // Through the matching and start popups into play.
    void StartMatch()
    {
        // Five seconds cover both opening popups: the first test below finds the matching popup
        // gone 2.7 seconds after the boot and the start popup gone after 4.3.
        Boot(Values::Scene::battleScene);
        RunFor(5.0);
        ASSERT_FALSE(IsOn(PopupType::BattleStart));
    }

    void Press(PopupType type, std::string_view path)
    {
        Engine::GameObject* node = Pool().GetPopup(type)->GetGameObject().Find(path);
        // The path is relative to the popup's own object. A failed assertion leaves only this
        // helper, before the null node is used; the calling test carries on.
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }

    void KillKing(bool isMine)
    {
        Game::Battle::King* king = Game::Battle::CharacterHolder::Instance(World()).GetKing(isMine);
        ASSERT_NE(king, nullptr);
        // Ten times the health left plus a million keeps the hit far above what the King has, even
        // when its health is low: 500 left gives 1,005,000. Killing the King with isMine false
        // wins the match for the player, and with true loses it.
        king->Attacked(king->GetHp() * 10.0f + 1e6f, Game::Battle::DamageType::Normal);
    }

    Game::Match::TimeView& Clock()
    {
        auto* manager = BattleManager::Instance(World());
        // The flow holds the clock under another type, so the cast reaches the concrete view. It
        // is looked up anew on each call and needs a battle manager to exist.
        return *dynamic_cast<Game::Match::TimeView*>(manager->Flow.TimeView);
    }

    Game::Match::RewardsView& Rewards()
    {
        return *Pool()
                    .GetPopup(PopupType::Result)
                    ->GetGameObject()
                    .Find("WinOrLose/Rewards")
                    ->GetComponent<Game::Match::RewardsView>();
    }

    std::string ErrorText()
    {
        UI::BasePopup* error = Pool().GetPopup(PopupType::ErrorMessage);
        if (!error->IsOn()) {
            return {};
        }
        // Gives the first text that is not empty and does not sit on an object named Label. A
        // popup that is off gives an empty string, so a comparison with a real message fails if no
        // error was shown.
        for (auto* text : error->GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
            if (!text->GetText().empty() && text->GetGameObject().GetName() != "Label") {
                return text->GetText();
            }
        }
        return {};
    }

    // The save file once the writer thread has ended every write handed to it.
    std::string SaveText()
    {
        test.State().GetWriter().Finish();
        std::ifstream file(test.UserDir() / "save", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    Testing::TestGame test;
};

TEST_F(MatchRoad, ReadiesTheBotSpendsEnergyAndOpensTheMatchThroughBothPopups)
{
    Boot(Values::Scene::mainScene);
    const int energy = Save::UserDB::Currency().GetEnergy();
    // Past the table: the match plays at its last row.
    Save::UserDB::Battle().SetAI(100000);
    Boot(Values::Scene::battleScene);
    RunFor(0.2);
    EXPECT_TRUE(IsOn(PopupType::BattleMatching));
    EXPECT_EQ(Save::UserDB::Currency().GetEnergy(), energy - 1);
    const auto ids = Meta::CurrentTable<Meta::AIMeta>().Ids();
    // The level set above lies beyond the table, so the match must fall back to the largest id.
    // The search for the maximum does not depend on the order of the ids.
    EXPECT_EQ(Record().AIId(), *std::max_element(ids.begin(), ids.end()));
    ASSERT_NE(Record().Bot(), nullptr);
    EXPECT_EQ(Clock().TotalSeconds(), 0) << "no clock before the start";

    // The waits add up from the boot: 2.7 seconds here, 4.3 after the next one and 7.3 after the
    // last. About three seconds of play must show at least 2 on the clock, which leaves room for
    // the part of a second not yet counted.
    RunFor(2.5);
    EXPECT_FALSE(IsOn(PopupType::BattleMatching));
    EXPECT_TRUE(IsOn(PopupType::BattleStart));
    RunFor(1.6);
    EXPECT_FALSE(IsOn(PopupType::BattleStart));
    RunFor(3.0);
    EXPECT_GE(Clock().TotalSeconds(), 2);
    EXPECT_FALSE(BattleManager::IsGameOver(World()));
}

TEST_F(MatchRoad, BackKeyPausesARunningMatchWhichRunsOnAndOffersQuitOnceOver)
{
    StartMatch();
    // Pop stands for the back key. With no popup open in a running match it brings up the pause
    // popup; with the result on screen it must change nothing.
    Pool().Pop(false);
    ASSERT_TRUE(IsOn(PopupType::Pause));
    const int before = Clock().TotalSeconds();
    RunFor(3.0);
    EXPECT_GE(Clock().TotalSeconds(), before + 2) << "the pause halts nothing";
    Press(PopupType::Pause, "Buttons/ButtonContinue");
    EXPECT_FALSE(IsOn(PopupType::Pause));

    KillKing(false);
    RunFor(0.5);
    ASSERT_TRUE(IsOn(PopupType::Result));
    Pool().Pop(false);
    EXPECT_TRUE(IsOn(PopupType::Result)) << "the back key leaves the result alone";
}

TEST_F(MatchRoad, KingDeathAppliesOneResultAndRecordsThePlayTimeOnce)
{
    StartMatch();
    RunFor(6.0);
    const int wins = Count(Save::RecordType::Win);
    const int score = Save::UserDB::Level().GetScore();
    KillKing(false);
    // Read right after the kill, with no frames run in between, so it is the same second that the
    // end of the match recorded.
    const int elapsed = Clock().TotalSeconds();
    ASSERT_TRUE(BattleManager::IsGameOver(World()));
    ASSERT_TRUE(IsOn(PopupType::Result));
    EXPECT_EQ(Count(Save::RecordType::Win), wins + 1);
    EXPECT_EQ(
        Save::UserDB::Level().GetScore(), score + Save::UserDB::Level().GetBonusOrPenaltyScore(true, Record().AIId()));
    EXPECT_EQ(PlaySeconds(), elapsed);

    RunFor(4.0);
    for (const bool isMine : { true, false }) {
        Game::Battle::King* king = Game::Battle::CharacterHolder::Instance(World()).GetKing(isMine);
        EXPECT_FALSE(king->GetGameObject().Find("KingLongEffect")->IsActiveSelf()) << "effects end with the match";
    }
    // A direct second call after the result. Neither the win count nor the play time may grow,
    // which shows that the first recording closed the match.
    Clock().RecordTime();
    EXPECT_EQ(Count(Save::RecordType::Win), wins + 1);
    EXPECT_EQ(PlaySeconds(), elapsed) << "recorded once";
}

TEST_F(MatchRoad, ClockEndGivesEqualKingsToThePlayer)
{
    StartMatch();
    // Ends the match by time with neither King attacked by the test. The tie counts as a win. The
    // counts are absolute because each test gets a fresh fixture.
    Clock().GameOver();
    ASSERT_TRUE(BattleManager::IsGameOver(World()));
    EXPECT_EQ(Count(Save::RecordType::Win), 1);
    EXPECT_EQ(Count(Save::RecordType::Lose), 0);
}

// The sound of the run, made as the game makes it when its services are on.
UI::SoundManager& MakeSound(Engine::World& world)
{
    Engine::GameObject& object = world.CreateObject("SoundManager");
    // The tests make this object before the battle scene is booted, so it must outlive that scene
    // load to be there during the match.
    world.DontDestroyOnLoad(object);
    return object.AddComponent<UI::SoundManager>();
}

TEST_F(MatchRoad, FeverSwitchesToTheFeverMusicAndTheResultStopsIt)
{
    UI::SoundManager* sound = &MakeSound(World());
    StartMatch();
    const Engine::Audio& audio = World().GetSystem<Engine::Audio>();
    const std::string fever = UI::SoundManager::ClipFor(UI::BgSound::Fever);
    // Makes sure another clip is set beforehand; otherwise the later equality would prove no
    // switch.
    ASSERT_NE(audio.GetMusicClip(), fever);

    Clock().StartFiverMode();
    // Long enough for the old music to fade out and the fever music to reach full volume. The next
    // test stops after 0.3 seconds to land inside the fade-out instead.
    RunFor(1.6);
    EXPECT_EQ(sound->GetCurrentBg(), UI::BgSound::Fever);
    EXPECT_EQ(audio.GetMusicClip(), fever);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), sound->GetBgVolume()) << "faded in to the music setting";

    KillKing(false);
    RunFor(2.0);
    ASSERT_TRUE(IsOn(PopupType::Result));
    EXPECT_FALSE(audio.IsMusicPlaying()) << "the result's sound stands alone";
    EXPECT_EQ(sound->GetCurrentBg(), UI::BgSound::None);
}

TEST_F(MatchRoad, AMatchEndingWhileTheFeverMusicFadesInStaysSilent)
{
    MakeSound(World());
    StartMatch();
    const Engine::Audio& audio = World().GetSystem<Engine::Audio>();
    Clock().StartFiverMode();
    RunFor(0.3);
    ASSERT_TRUE(audio.IsMusicPlaying()) << "the music before fever is still fading out";
    KillKing(false);
    RunFor(2.0);
    EXPECT_FALSE(audio.IsMusicPlaying()) << "the queued fade-in must not bring the music back";
}

// One row of the give-up table. The letters of Steps are played in order, then the records and the
// scene are compared with the other fields. For example, gkw gives up, keeps playing and wins: the
// loss from giving up stands and the win is added, so both counts are 1 and the player is not in
// the lobby.
struct GiveUpCase {
    const char* Name;
    std::string Steps; // g give up, k keep, q quit, w win by the King, b the give-up button after the end
    int Losses;
    int Wins;
    bool InLobby;
};

class GiveUpFlow : public MatchRoad, public ::testing::WithParamInterface<GiveUpCase> { };

TEST_P(GiveUpFlow, RecordsAtMostOneLossAndTheRealResultAfterKeeping)
{
    const GiveUpCase& c = GetParam();
    StartMatch();
    RunFor(3.0);
    for (const char step : c.Steps) {
        switch (step) {
        case 'g':
            // The back key opens the pause popup first, since the give-up button sits on it.
            Pool().Pop(false);
            Press(PopupType::Pause, "Buttons/ButtonGiveUp");
            ASSERT_TRUE(IsOn(PopupType::GiveUp));
            break;
        case 'k':
            Press(PopupType::GiveUp, "ButtonKeep");
            EXPECT_FALSE(IsOn(PopupType::GiveUp));
            EXPECT_TRUE(IsOn(PopupType::Pause)) << "keeping goes back to the pause popup";
            // Continuing closes the pause popup as well, so a later g starts from plain play
            // again. The row gkgq depends on this.
            Press(PopupType::Pause, "Buttons/ButtonContinue");
            break;
        case 'q':
            Press(PopupType::GiveUp, "ButtonQuit");
            RunFor(0.2);
            break;
        case 'w':
            KillKing(false);
            break;
        case 'b':
            // After the end the back key no longer opens the pause popup, so it is switched on by
            // hand. The give-up popup is closed first so that the check below can only see what
            // this press does.
            Pool().GetPopup(PopupType::GiveUp)->Close();
            Pool().GetPopup(PopupType::Pause)->SetOn(true);
            Press(PopupType::Pause, "Buttons/ButtonGiveUp");
            EXPECT_FALSE(IsOn(PopupType::GiveUp));
            break;
        }
        RunFor(0.1);
    }
    EXPECT_EQ(Count(Save::RecordType::Lose), c.Losses);
    EXPECT_EQ(Count(Save::RecordType::Win), c.Wins);
    EXPECT_EQ(World().GetScenes().GetActiveSceneIndex() == Values::Scene::mainScene, c.InLobby);
    if (c.InLobby) {
        // Three seconds were played before the first step, so a recorded play time below that
        // would mean the quit lost some of it.
        EXPECT_GE(PlaySeconds(), 3);
        EXPECT_FALSE(Pool().IsPopupOpened()) << "the match's popups end with it";
    }
}

// The lambda turns each row's Name into the test's name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Flows, GiveUpFlow,
    ::testing::Values(GiveUpCase { "give_up_and_quit", "gq", 1, 0, true },
        GiveUpCase { "give_up_twice_then_quit", "gkgq", 1, 0, true },
        GiveUpCase { "keep_playing_and_win", "gkw", 1, 1, false },
        GiveUpCase { "no_give_up_after_the_end", "wb", 0, 1, false }),
    [](const ::testing::TestParamInfo<GiveUpCase>& info) { return std::string(info.param.Name); });

TEST_F(MatchRoad, QuittingAfterAGiveUpLeavesTheMatchWithoutASecondResult)
{
    StartMatch();
    Pool().Pop(false);
    Press(PopupType::Pause, "Buttons/ButtonGiveUp");
    Press(PopupType::GiveUp, "ButtonQuit");
    // The match ends on the same frame, before the lobby is built.
    KillKing(false);
    RunFor(0.5);
    EXPECT_EQ(Count(Save::RecordType::Lose), 1);
    EXPECT_EQ(Count(Save::RecordType::Win), 0);
}

TEST_F(MatchRoad, OneBoxPaysAndSavesAtOnceAnotherShowsTheRefusalAndTheAdvertDealsOnce)
{
    HeldAdvert advert;
    // Puts the held advert in the slot, so the extra chest waits for Grant instead of for an
    // advert that plays by itself.
    Game::Match::RewardedAdSlot::Of(World()).Ad = &advert;
    StartMatch();
    KillKing(false);
    ASSERT_TRUE(IsOn(PopupType::Result));
    Press(PopupType::Result, "WinOrLose/ButtonPassPhase");
    RunFor(0.6);

    const auto& boxes = Rewards().Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    std::vector<int> dealt;
    for (auto* box : boxes) {
        dealt.push_back(box->Reward());
    }
    std::vector<int> expected = Save::UserDB::Level().GetRewards();
    // Both lists are sorted because only the set of rewards matters, not which box holds which:
    // boxes of 30, 10 and 20 match rewards of 10, 20 and 30.
    std::sort(dealt.begin(), dealt.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dealt, expected) << "no extra-gold trait: the tier's own rewards";

    const auto gold = Save::UserDB::Currency().GetGold();
    const int piggy = Save::UserDB::Buy().GetPiggyGold();
    // Taken before the click, with earlier writes finished. If the text differs afterwards, the
    // click itself caused a save.
    const std::string saved = SaveText();
    boxes[1]->OnButtonClicked();
    const int reward = boxes[1]->Reward();
    EXPECT_EQ(Save::UserDB::Currency().GetGold(), gold + reward);
    // The piggy bank grows by the reward times its own factor, on top of the gold: with a reward
    // of 10 and a factor of 2, gold rises by 10 and the piggy bank by 20.
    EXPECT_EQ(Save::UserDB::Buy().GetPiggyGold(), piggy + reward * Meta::BaseRepository::GetPiggyBankGiveTimes());
    EXPECT_NE(SaveText(), saved) << "saved at once";

    boxes[2]->OnButtonClicked();
    EXPECT_EQ(ErrorText(), Meta::StringRepository::Get(Game::Match::RewardsBoxView::AlreadyChosenTextId));
    EXPECT_EQ(Save::UserDB::Currency().GetGold(), gold + reward) << "the refusal pays nothing";
    // After this wait no box can be pressed, including the two that were never opened. Only the
    // advert's new deal makes them pressable again.
    RunFor(1.0);
    for (auto* box : boxes) {
        EXPECT_FALSE(box->IsPressable());
    }

    Press(PopupType::Result, "WinOrLose/Buttons/ButtonMoreChest");
    ASSERT_TRUE(advert.Pending);
    // The deal happens inside the callback, so the boxes are checked without running a frame.
    advert.Grant();
    for (auto* box : boxes) {
        EXPECT_TRUE(box->IsPressable()) << "a new closed deal";
        EXPECT_FALSE(box->IsOpen());
    }
    EXPECT_FALSE(
        Pool().GetPopup(PopupType::Result)->GetGameObject().Find("WinOrLose/Buttons/ButtonMoreChest")->IsActiveSelf());
    // Read again, because the gold now includes the first box's reward.
    const auto goldBefore = Save::UserDB::Currency().GetGold();
    boxes[0]->OnButtonClicked();
    EXPECT_EQ(Save::UserDB::Currency().GetGold(), goldBefore + boxes[0]->Reward());
}

TEST_F(MatchRoad, AnAdvertStillPendingWhenTheResultClosesPaysNothing)
{
    HeldAdvert advert;
    Game::Match::RewardedAdSlot::Of(World()).Ad = &advert;
    StartMatch();
    KillKing(false);
    Press(PopupType::Result, "WinOrLose/ButtonPassPhase");
    RunFor(0.6);
    Rewards().Boxes()[0]->OnButtonClicked();
    Press(PopupType::Result, "WinOrLose/Buttons/ButtonMoreChest");
    ASSERT_TRUE(advert.Pending);
    // Claiming closes the result while the advert is still open, which must cancel it exactly once
    // and lead to the lobby.
    Press(PopupType::Result, "WinOrLose/Buttons/ButtonClaim");
    RunFor(0.2);
    EXPECT_EQ(advert.Cancels, 1);
    EXPECT_EQ(World().GetScenes().GetActiveSceneIndex(), Values::Scene::mainScene);
    // The held advert kept its callback through the cancel, so this pays late on purpose. The
    // boxes must stay closed to presses.
    advert.Grant();
    EXPECT_FALSE(Rewards().Boxes()[0]->IsPressable()) << "no new deal for a closed result";
}

TEST_F(MatchRoad, TheGamesOwnAdvertDealsTheExtraChestOnceWatchedToTheEnd)
{
    StartMatch();
    KillKing(false);
    Press(PopupType::Result, "WinOrLose/ButtonPassPhase");
    RunFor(0.6);
    Rewards().Boxes()[0]->OnButtonClicked();
    Press(PopupType::Result, "WinOrLose/Buttons/ButtonMoreChest");
    RunFor(1.2);
    EXPECT_FALSE(Rewards().Boxes()[0]->IsPressable()) << "the advert still plays";
    EXPECT_TRUE(World().Find("AdvertScreen")->GetComponent<Screens::AdvertScreen>()->IsPlaying());
    // Together with the wait above this makes 6.2 seconds since the press, enough for the game's
    // own advert to end and deal the boxes again.
    RunFor(5.0);
    EXPECT_TRUE(Rewards().Boxes()[0]->IsPressable());
}

TEST_F(MatchRoad, RematchAfterALossIsRefusedWithoutEnergy)
{
    StartMatch();
    KillKing(true);
    ASSERT_TRUE(IsOn(PopupType::Result));
    EXPECT_EQ(Count(Save::RecordType::Lose), 1);
    // Adding the negative of the current amount brings the energy to exactly zero, so the rematch
    // has nothing to spend.
    Save::UserDB::Currency().AddEnergy(-Save::UserDB::Currency().GetEnergy(), true);
    Press(PopupType::Result, "WinOrLose/Buttons/ButtonRematching");
    RunFor(0.2);
    EXPECT_EQ(ErrorText(), Meta::StringRepository::Get(6005));
    EXPECT_EQ(World().GetScenes().GetActiveSceneIndex(), Values::Scene::battleScene);

    // One unit is enough for a rematch. The error popup is closed before the same button is
    // pressed again, and this time the scene changes.
    Save::UserDB::Currency().AddEnergy(1, true);
    Pool().GetPopup(PopupType::ErrorMessage)->Close();
    Press(PopupType::Result, "WinOrLose/Buttons/ButtonRematching");
    RunFor(0.2);
    EXPECT_EQ(World().GetScenes().GetActiveSceneIndex(), Values::Scene::matchingScene);
}

} // namespace

namespace {

TEST_F(MatchRoad, TheSensiblePlayerPlaysFromTheMatchingSceneToTheLobbyAndIntoTheNextMatch)
{
    Boot(Values::Scene::matchingScene);
    Engine::GameObject& player = World().CreateObject("ScriptedPlayer");
    // The player has to survive every scene change from matching to battle, lobby and matching
    // again.
    World().DontDestroyOnLoad(player);
    player.AddComponent<App::ScriptedPlayer>().Plays = App::ScriptedPlayer::Policy::Sensible;
    const auto gold = Save::UserDB::Currency().GetGold();
    bool sawLobby = false;
    // The lobby may last only until the player's next think: look often enough not to
    // miss it.
    for (int step = 0; step < 400 * 20 && !sawLobby; ++step) {
        // Up to 8000 steps of 0.05 seconds, so the match may take 400 seconds of game time before
        // the test gives up.
        RunFor(0.05);
        sawLobby = World().GetScenes().GetActiveSceneIndex() == Values::Scene::mainScene;
    }
    ASSERT_TRUE(sawLobby) << "claimed back to the lobby";
    const int finished = Count(Save::RecordType::Win) + Count(Save::RecordType::Lose);
    EXPECT_EQ(finished, 1);
    // The gold is checked only after a win; a loss is also a valid outcome here and makes no
    // promise about gold.
    if (Count(Save::RecordType::Win) == 1) {
        EXPECT_GT(Save::UserDB::Currency().GetGold(), gold) << "a box was opened";
    }
    // The run's first lobby entry: the intro is tapped through, then play is pressed.
    for (int second = 0; second < 30 && World().GetScenes().GetActiveSceneIndex() == Values::Scene::mainScene;
         ++second) {
        // Waits at most 30 seconds and stops as soon as the player leaves the lobby.
        RunFor(1.0);
    }
    EXPECT_EQ(World().GetScenes().GetActiveSceneIndex(), Values::Scene::matchingScene) << "play pressed again";
}

} // namespace

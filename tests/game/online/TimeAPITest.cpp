/*
 * Checks how the game learns the network time and what depends on it: the network popup, the way
 * into the lobby, the restart after a long absence and the quit that waits for a save. Each test
 * makes the services object, which brings `TimeAPI` with it, then moves game time past a chosen
 * moment and reads the popup stacks, the active scene or the recorded restarts. Most answers come
 * from the scripted source; one test uses a loopback server at real pace. The durations are picked
 * to fall just before or after a threshold, so changing one can change what a test proves.
 */
#include "game/online/TimeAPI.h"

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/APIObject.h"
#include "game/services/HttpTimeSource.h"
#include "game/ui/language/AppRestarter.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"
#include "support/LoopbackTimeServer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

class TimeAPITest : public ::testing::Test {
protected:
    // The services object has to exist before `Instance` is dereferenced. Tests set the time
    // source's delay or date before calling this, so that the first check already uses them.
    Services::TimeAPI& MakeTime()
    {
        game.MakeServicesObject();
        return *Services::TimeAPI::Instance(game.World());
    }
    bool NetworkPopupShown() { return game.IsShown("NetworkErrorPopup"); }

    Testing::ServicesFixture game;
};

TEST(TimeAPIRuns, ASlowAnswerShowsThePopupOnlyPastTheWatchdogAndTheFirstAnswerClosesIt)
{
    struct Case {
        double Delay;
        bool PopupAtWatchdog;
    };
    for (const Case test : { Case { 0.5, false }, Case { 1.5, false }, Case { 4.0, true } }) {
        // A new fixture for each case starts the request count at zero and leaves no popup from
        // the case before.
        Testing::ServicesFixture fresh;
        fresh.Time().Delay = test.Delay;
        fresh.MakeServicesObject();
        Services::TimeAPI& time = *Services::TimeAPI::Instance(fresh.World());
        // At 2.1 seconds the answers due at 0.5 and 1.5 are in, while the one due at 4.0 is still
        // pending and the popup is up. The second run takes that case to 6.1 seconds, past its
        // answer.
        fresh.RunFor(2.1);
        EXPECT_EQ(fresh.IsShown("NetworkErrorPopup"), test.PopupAtWatchdog) << test.Delay;
        fresh.RunFor(test.Delay);
        EXPECT_TRUE(time.IsServerTimeSet()) << test.Delay;
        EXPECT_FALSE(fresh.IsShown("NetworkErrorPopup")) << test.Delay;
        EXPECT_FALSE(time.HasNetworkError());
        // The popup's retries did not start new attempts over the pending one.
        EXPECT_EQ(fresh.Time().Requests, 1) << test.Delay;
    }
}

TEST_F(TimeAPITest, TheNetworkPopupCountsEachSecondAndGoesWhenTheNetworkIsBack)
{
    // An empty date makes each request fail, with no delay, so the popup comes from the failure
    // and not from a slow answer.
    game.Time().Date.reset();
    MakeTime();
    game.RunFor(0.1);
    ASSERT_TRUE(NetworkPopupShown()) << "a failed check shows the popup at once";
    auto* popup = UI::PopupPool::Instance(game.World()).GetPopup(UI::PopupType::Network);
    ASSERT_NE(popup, nullptr);
    Engine::GameObject* wait = popup->GetGameObject().Find("TextWait");
    ASSERT_NE(wait, nullptr);
    const auto& text = *wait->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(text.GetText(), "Reconnecting 1");
    game.RunFor(1.0);
    EXPECT_EQ(text.GetText(), "Reconnecting 2");
    game.RunFor(1.0);
    EXPECT_EQ(text.GetText(), "Reconnecting 3");
    EXPECT_TRUE(NetworkPopupShown());
    // The next retry falls within the 1.05 seconds and reads this date. The manual monotonic clock
    // has not moved, so the network clock must give exactly the fetched value.
    game.Time().Date = sys_days(year(2026) / 5 / 1);
    game.RunFor(1.05);
    EXPECT_FALSE(NetworkPopupShown());
    EXPECT_EQ(game.Clock().GetNow().Utc, sys_days(year(2026) / 5 / 1));
}

TEST_F(TimeAPITest, AgainstARealTimePageAtRealPace)
{
    Testing::LoopbackTimeServer server;
    // The source is swapped before the services object is made, so even the first check goes to
    // the loopback server.
    game.Hub().UseTimeSource(std::make_unique<Services::HttpTimeSource>(server.Url(), game.Hub().Results()));
    struct Case {
        int DelayMs;
        bool PopupShown;
    };
    // Each case a fresh check, as a resume starts one.
    Services::TimeAPI& time = MakeTime();
    game.RunRealTime(0.3);
    ASSERT_TRUE(time.IsServerTimeSet());
    for (const Case test : { Case { 500, false }, Case { 1500, false }, Case { 4000, true } }) {
        Testing::LoopbackTimeServer::Answer answer;
        answer.Delay = milliseconds(test.DelayMs);
        server.Set(answer);
        time.SetTime(true);
        // The extra 0.4 seconds leaves room for the answer to arrive and be handled. Unlike the
        // scripted source, where a 4 second answer is accepted, here the 4000 ms case still has no
        // time set after 4.4 seconds.
        game.RunRealTime(test.DelayMs / 1000.0 + 0.4);
        EXPECT_EQ(NetworkPopupShown(), test.PopupShown) << test.DelayMs;
        EXPECT_EQ(time.IsServerTimeSet(), !test.PopupShown) << test.DelayMs;
    }
    // The page answers quickly again: once the attempt under way has ended, the
    // popup's next retry reads it and closes.
    server.Set({});
    // Polls in quarter seconds for up to 7 seconds and stops as soon as the popup is gone.
    for (int step = 0; step < 28 && NetworkPopupShown(); ++step) {
        game.RunRealTime(0.25);
    }
    EXPECT_FALSE(NetworkPopupShown());
    EXPECT_TRUE(time.IsServerTimeSet());
    EXPECT_EQ(game.Clock().GetNow().Offset.has_value(), true);
}

TEST_F(TimeAPITest, TheLobbyOpensOncePerRunAndOnlyOnceTheTimeIsKnown)
{
    game.Time().Delay = 1.0;
    Services::TimeAPI& time = MakeTime();
    // Play is asked for while the answer is still a second away. At 0.5 seconds the login scene
    // must remain; at 1.1 the answer is in, and one more frame lets the scene change finish.
    time.StartGame();
    game.RunFor(0.5);
    EXPECT_EQ(game.ActiveScene(), Values::Scene::loginScene);
    game.RunFor(0.6);
    game.Frames(1);
    EXPECT_EQ(game.ActiveScene(), Values::Scene::mainScene);
    game.LoadScene(Values::Scene::matchingScene);
    // A second start and a fresh check both complete within 1.2 seconds, yet neither may pull the
    // player out of the current scene.
    time.StartGame();
    time.SetTime(true);
    game.RunFor(1.2);
    EXPECT_EQ(game.ActiveScene(), Values::Scene::matchingScene);
}

TEST(TimeAPIRuns, ALongAbsenceRestartsUnlessAnAdvertCausedIt)
{
    struct Case {
        double Away;
        bool Advert;
        bool Restarts;
    };
    // The cases at 29.9 and 30.1 seconds bracket the limit, and an advert excuses even 300
    // seconds.
    for (const Case test : { Case { 29.9, false, false }, Case { 30.1, false, true }, Case { 30.1, true, false },
             Case { 300.0, true, false } }) {
        Testing::ServicesFixture fresh;
        fresh.MakeServicesObject();
        Services::TimeAPI& time = *Services::TimeAPI::Instance(fresh.World());
        fresh.RunFor(0.1);
        if (test.Advert) {
            time.SetAd();
        }
        // The absence is measured on the monotonic clock, moved by hand between pause and resume,
        // so no frames run while away.
        fresh.World().ApplicationPaused.Raise(true);
        *fresh.Monotonic().Value += duration_cast<nanoseconds>(duration<double>(test.Away));
        fresh.World().ApplicationPaused.Raise(false);
        fresh.RunFor(5.0);
        EXPECT_EQ(fresh.Restarter().Restarts, test.Restarts ? 1 : 0) << test.Away << " advert " << test.Advert;
        // The first request is the check at startup. A resume that does not restart adds the
        // second, including after an advert.
        EXPECT_EQ(fresh.Time().Requests, test.Restarts ? 1 : 2) << "only a short absence checks the time again";
        // The advert covers one absence only.
        fresh.World().ApplicationPaused.Raise(true);
        *fresh.Monotonic().Value += seconds(31);
        fresh.World().ApplicationPaused.Raise(false);
        fresh.RunFor(5.0);
        EXPECT_EQ(fresh.Restarter().Restarts, 1);
    }
}

TEST_F(TimeAPITest, ARestartCountdownIsNotStoppedByALaterCheckOrResume)
{
    Services::TimeAPI& time = MakeTime();
    game.RunFor(0.1);
    time.RestartGame();
    // The countdown is 1.5 seconds in when the check and the resume come. It must still be silent
    // at 2.5 and fire by 3.1; a countdown begun again at 1.5 would not be done by then.
    game.RunFor(1.5);
    time.SetTime(true);
    game.World().ApplicationPaused.Raise(true);
    game.World().ApplicationPaused.Raise(false);
    game.RunFor(1.0);
    EXPECT_EQ(game.Restarter().Restarts, 0) << "three seconds are counted";
    game.RunFor(0.6);
    EXPECT_EQ(game.Restarter().Restarts, 1);
    time.RestartGame();
    game.RunFor(4.0);
    EXPECT_EQ(game.Restarter().Restarts, 1) << "one restart per run";
}

TEST_F(TimeAPITest, TheLanguageChangeRestartsThroughTheCountdown)
{
    MakeTime();
    game.RunFor(0.1);
    // Goes through the restart hook the UI uses instead of `TimeAPI`, and expects the same
    // three-second countdown: nothing at 2.5 seconds, one restart by 3.5.
    game.World().GetSystem<UI::AppRestart>().Get().RestartGame();
    game.RunFor(2.5);
    EXPECT_EQ(game.Restarter().Restarts, 0);
    game.RunFor(1.0);
    EXPECT_EQ(game.Restarter().Restarts, 1);
}

TEST_F(TimeAPITest, ALateAnswerAfterTheRestartBeganIsDropped)
{
    game.Time().Delay = 1.0;
    Services::TimeAPI& time = MakeTime();
    // One frame gets the request sent before the restart begins. Its answer falls due during the
    // 1.5 seconds that follow, while the countdown is still running, and neither `TimeAPI` nor the
    // clock may take it.
    game.Frames(1);
    ASSERT_EQ(game.Time().Requests, 1);
    time.RestartGame();
    game.RunFor(1.5);
    EXPECT_FALSE(time.IsServerTimeSet());
    EXPECT_FALSE(game.Clock().IsChecked());
}

TEST_F(TimeAPITest, AQuitIsHeldOnceForTheSaveOnlyOutsideTheLoginScene)
{
    MakeTime();
    game.RunFor(0.1);
    game.Saves().SetGuestData();
    game.World().RequestQuit();
    EXPECT_TRUE(game.World().IsQuitRequested()) << "in the login scene nothing is loaded to save";
}

TEST(TimeAPIRuns, AQuitOutsideTheLoginSceneWaitsForTheSave)
{
    Testing::ServicesFixture lobby;
    lobby.MakeServicesObject();
    lobby.RunFor(0.1);
    lobby.Saves().SetGuestData();
    lobby.LoadScene(Values::Scene::mainScene);
    // With no save file beforehand, its presence at the end proves that the quit caused the write.
    ASSERT_FALSE(std::filesystem::exists(lobby.Saves().FilePath()));
    lobby.World().RequestQuit();
    // The file is written on the writer thread; the quit waits for its answer.
    EXPECT_FALSE(lobby.World().IsQuitRequested());
    // Finishing the writer also runs its answers, and that is what lets the held quit go through
    // without another frame.
    lobby.SettleWrites();
    EXPECT_TRUE(lobby.World().IsQuitRequested());
    EXPECT_TRUE(std::filesystem::exists(lobby.Saves().FilePath()));
}

} // namespace

/*
 * Checks when player data is written and where it goes. A change through UserDB asks for a save,
 * which is carried out 120 s of game time after the first request unless a forced save comes
 * first. A guest's save goes to the local file, a signed-in player's to the cloud copy, and
 * SetGoogleData switches from one to the other. The tests move time with RunFor, count local
 * writes with the fixture's writer, and make writes fail to see that the save stays waiting.
 */
#include "PlayerFixture.h"
#include "engine/core/FileSystem.h"
#include "engine/core/World.h"
#include "game/save/SaveCipher.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

namespace {

using Save::UserDB;

class DeferredSave : public ::testing::Test {
protected:
    DeferredSave() { game.LoadGuest(); }
    Testing::PlayerFixture game;
};

// The second request comes at 10 s, and nothing is written by 119 s. The write seen at 121 s shows
// that it did not restart the wait, which would then have ended at 130 s.
TEST_F(DeferredSave, RequestsWithinTheWaitMergeIntoOneWrite)
{
    EXPECT_EQ(game.Writer().Writes, 0) << "loading writes nothing";
    UserDB::Currency().AddGold(10);
    game.RunFor(10);
    UserDB::Currency().AddGold(10);
    game.RunFor(109);
    EXPECT_EQ(game.Writer().Writes, 0);
    game.RunFor(2);
    EXPECT_EQ(game.Writer().Writes, 1) << "120 s after the first request";
    game.RunFor(300);
    EXPECT_EQ(game.Writer().Writes, 1);
    EXPECT_FALSE(game.Saves().IsSaveWaiting());
}

TEST_F(DeferredSave, ThePendingSaveSurvivesASceneLoad)
{
    game.World().GetScenes().Register(2, "matching", [](Engine::World&, Engine::Scene&) {});
    UserDB::Currency().AddGold(10);
    game.RunFor(60);
    game.World().GetScenes().LoadScene(2);
    // 60 + 61 = 121 s since the request: the wait goes on counting through the load and does not
    // start again.
    game.RunFor(61);
    EXPECT_EQ(game.Writer().Writes, 1);
}

TEST_F(DeferredSave, ForcedSaveDuringAPendingOneWritesOnce)
{
    UserDB::Currency().AddGold(10);
    game.RunFor(30);
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    EXPECT_EQ(game.Writer().Writes, 1);
    // Runs to 230 s, past the 120 s at which the pending save was due.
    game.RunFor(200);
    EXPECT_EQ(game.Writer().Writes, 1) << "the pending save was carried out by the forced one";

    UserDB::Currency().AddGold(10);
    game.RunFor(121);
    EXPECT_EQ(game.Writer().Writes, 2) << "a later request waits its own 120 s";
}

TEST_F(DeferredSave, AnUnforcedSaveWithNothingPendingDoesNothing)
{
    // True here means that nothing failed, not that something was written.
    EXPECT_TRUE(game.Saves().SaveImmediate(false));
    EXPECT_EQ(game.Writer().Writes, 0);
}

TEST_F(DeferredSave, AfterSaveActionRunsOnceAfterTheNextWrite)
{
    int runs = 0;
    game.Saves().SetSaveDoneAction([&] { ++runs; });
    UserDB::Currency().AddGold(10);
    EXPECT_EQ(runs, 0);
    game.RunFor(121);
    EXPECT_EQ(runs, 1);
    // The first write used the action up, so a second write must not run it again.
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    EXPECT_EQ(runs, 1);
}

TEST_F(DeferredSave, FailedWriteKeepsThePreviousFileAndReportsFailure)
{
    UserDB::Currency().AddGold(10);
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    const auto previous = Engine::ReadFile(game.SaveFile());
    int runs = 0;
    game.Saves().SetSaveDoneAction([&] { ++runs; });

    game.Writer().Fail = true;
    UserDB::Currency().AddGold(90);
    EXPECT_FALSE(game.Saves().SaveImmediate(true));
    EXPECT_EQ(runs, 0) << "a failure is not reported as done";
    EXPECT_EQ(Engine::ReadFile(game.SaveFile()), previous);
    EXPECT_TRUE(game.Saves().IsSaveWaiting()) << "retried later";

    game.Writer().Fail = false;
    // The retry carries both grants, 10 + 90 = 100, and runs the action that the failed save left
    // in place.
    game.RunFor(121);
    EXPECT_EQ(runs, 1);
    std::string error;
    // Reads the file itself, since the live state would show 100 even if nothing had reached the
    // disk.
    const auto saved = Save::Json::parse(*Save::SaveCipher::Decrypt(*Engine::ReadFile(game.SaveFile()), error));
    EXPECT_EQ(saved["_currency"]["_gold"], 100);
}

TEST_F(DeferredSave, ASignedInPlayerSavesToTheCloudOnly)
{
    // Puts a local file in place first, so that its removal after the sign-in can be seen.
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    ASSERT_TRUE(std::filesystem::exists(game.SaveFile()));
    UserDB::Currency().AddGold(321);

    // A guest signs in and finds the cloud empty: the guest's state moves there at
    // once, and the local file goes once the cloud holds it.
    ASSERT_TRUE(game.Saves().SetGoogleData({}));
    EXPECT_TRUE(game.Saves().IsGoogle());
    EXPECT_TRUE(std::filesystem::exists(game.UserDir() / "savedgames" / "veltrana"));
    EXPECT_FALSE(std::filesystem::exists(game.SaveFile()));
    EXPECT_FALSE(game.Saves().IsSaveWaiting()) << "committed at once, not by a deferred save";
    EXPECT_EQ(UserDB::Currency().GetGold(), 321);
    const int writes = game.Writer().Writes;
    game.RunFor(121);
    EXPECT_EQ(game.Writer().Writes, writes) << "no local file for a signed-in player";
    EXPECT_FALSE(std::filesystem::exists(game.SaveFile()));

    const auto cloud = Engine::ReadFile(game.UserDir() / "savedgames" / "veltrana");
    ASSERT_TRUE(cloud);
    // Drops the state in memory, so the 321 gold below can only come from the cloud bytes.
    game.Restart();
    ASSERT_TRUE(game.Saves().SetGoogleData({ cloud->begin(), cloud->end() }));
    EXPECT_EQ(UserDB::Currency().GetGold(), 321);
    EXPECT_TRUE(game.Saves().IsGoogle());
}

TEST_F(DeferredSave, ACloudThatRefusesTheSaveReportsFailureAndRetries)
{
    ASSERT_TRUE(game.Saves().SetGoogleData({}));
    UserDB::Currency().AddGold(77);
    int runs = 0;
    game.Saves().SetSaveDoneAction([&] { ++runs; });
    // A folder where the cloud copy should go: the local cloud cannot write it.
    // (A new signed-in player is committed at once, so the first copy goes first.)
    const auto cloudFile = game.UserDir() / "savedgames" / "veltrana";
    std::filesystem::remove(cloudFile);
    // The child folder keeps the obstacle from being empty, so a plain remove cannot clear it
    // either.
    std::filesystem::create_directories(cloudFile / "in-the-way");

    EXPECT_FALSE(game.Saves().SaveImmediate(true));
    EXPECT_EQ(runs, 0) << "a refused save is not reported as done";
    EXPECT_TRUE(game.Saves().IsSaveWaiting()) << "retried later";

    std::filesystem::remove_all(cloudFile);
    game.RunFor(121);
    EXPECT_EQ(runs, 1);
    const auto cloud = Engine::ReadFile(cloudFile);
    ASSERT_TRUE(cloud);
    std::string error;
    const auto saved = Save::Json::parse(*Save::SaveCipher::Decrypt(*cloud, error));
    EXPECT_EQ(saved["_currency"]["_gold"], 77);
}

TEST_F(DeferredSave, AViewOnTheReplacedStateHearsNothingMoreAndCanStillDetach)
{
    struct Listener : Save::IObserver {
        void UpdateStatus(Save::ObserverType) override { ++heard; }
        int heard = 0;
    } view;
    // This reference is used again after SetGoogleData has put a new state in place, so the
    // replaced data must stay alive for views that detach late.
    Save::CurrencyData& guest = UserDB::Currency().Get();
    guest.Attach(view);
    UserDB::Currency().AddGold(5);
    ASSERT_EQ(view.heard, 1);
    const auto cloud = game.Saves().GetSave();

    ASSERT_TRUE(game.Saves().SetGoogleData(cloud));
    // Gold is 5 in both states, so only the address tells that the object was replaced.
    EXPECT_NE(&UserDB::Currency().Get(), &guest);
    EXPECT_EQ(UserDB::Currency().GetGold(), 5);
    UserDB::Currency().AddGold(5);
    EXPECT_EQ(view.heard, 1);
    guest.Detach(view);
}

TEST_F(DeferredSave, UndecodableCloudDataChangesNothing)
{
    UserDB::Currency().AddGold(55);
    const std::string garbage = "not a save";
    EXPECT_FALSE(game.Saves().SetGoogleData({ garbage.begin(), garbage.end() }));
    EXPECT_EQ(UserDB::Currency().GetGold(), 55);
    EXPECT_FALSE(game.Saves().IsGoogle());
}

TEST_F(DeferredSave, CloudDataArrivingInTheLobbyIsOfferedNotApplied)
{
    game.World().GetScenes().Register(1, "lobby", [](Engine::World&, Engine::Scene&) {});
    game.World().GetScenes().LoadScene(1);
    game.World().FlushPending();
    UserDB::Currency().AddGold(12);
    const auto cloud = game.Saves().GetSave();
    // The copy holds 12 gold and the live state 42, so applying the copy by mistake would show at
    // once.
    UserDB::Currency().AddGold(30);
    int offers = 0;
    game.Saves().SetLobbyCloudDataHandler([&] { ++offers; });
    EXPECT_FALSE(game.Saves().SetGoogleData(cloud));
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(UserDB::Currency().GetGold(), 42);
    EXPECT_TRUE(game.Saves().ShouldSaveOnQuit());
    game.Saves().Clear();
    EXPECT_FALSE(game.Saves().ShouldSaveOnQuit());
}

} // namespace

/*
 * Follows a player from sign-in through the backend login and the saved game to the lobby, and
 * then the cloud writes made while playing and on quitting. Time is simulated: RunFor advances the
 * game, so delays and deferred saves can be checked at chosen moments. Failures and delays are set
 * per store operation through the hub's Faults. Tests of the Login class share one kind of
 * prepared game, while the LoginRuns tests build a new fixture for each case so that no state
 * carries over. The services object has to be made before the service instances are used.
 */
#include "ServicesFixture.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "game/online/DataLoadPopup.h"
#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/online/ProfileChooserView.h"
#include "game/online/TimeAPI.h"
#include "game/save/SaveCipher.h"
#include "game/save/UserDB.h"
#include "game/services/IGameServices.h"
#include "game/services/LocalGameServices.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"

#include <gtest/gtest.h>

namespace {

using Services::LoginSteps;
using Services::ServiceStatus;

// Records each store call and keeps its answer for the test to give.
class RecordingStore final : public Services::IGameServices {
public:
    // The answer is dropped here, as in the other calls except the open, so the login stays
    // waiting at the step that made the call.
    void SignInSilently(StatusAnswer) override { Calls.push_back("signInSilent"); }
    void SignInInteractively(StatusAnswer) override { Calls.push_back("signIn"); }
    void RequestServerAuthCode(CodeAnswer) override { Calls.push_back("authCode"); }
    void OpenSavedGame(const std::string&, OpenAnswer answer) override
    {
        Calls.push_back("open");
        // Kept so that the test can answer the open later, at a moment of its own choosing.
        Open = std::move(answer);
    }
    void ReadSavedGame(const Services::SavedGame&, ReadAnswer) override { Calls.push_back("read"); }
    void CommitSavedGame(
        const Services::SavedGame&, const Services::SavedGameUpdate&, std::vector<std::uint8_t>, OpenAnswer) override
    {
        Calls.push_back("commit");
    }
    std::vector<std::string> Calls;
    OpenAnswer Open;
};

class Login : public ::testing::Test {
protected:
    // The instance is looked up in the world on each call and dereferenced without a check, so the
    // test must have called MakeServicesObject first.
    Services::GooglePlayGameServiceAPI& Games() { return *Services::GooglePlayGameServiceAPI::Instance(game.World()); }
    Services::TimeAPI& Time() { return *Services::TimeAPI::Instance(game.World()); }
    Engine::GameObject& MakeButtons()
    {
        Engine::GameObject& buttons = game.World().CreateObject("LoginButtons");
        Games().SetLoginButtons(&buttons);
        return buttons;
    }
    // Counts the committed cloud saves by walking the store's folder on disk for files named
    // v*.data. Tests compare this count to learn how many commits really happened.
    std::size_t Versions()
    {
        std::size_t count = 0;
        const auto folder = game.UserDir() / "store" / "savedgames";
        // The folder need not exist before the first commit, and iterating over a missing folder
        // would throw.
        if (!std::filesystem::exists(folder)) {
            return 0;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const auto name = entry.path().filename().string();
            count += name.front() == 'v' && name.ends_with(".data") ? 1 : 0;
        }
        return count;
    }
    // Signs in with a new profile through the chooser.
    void SignInWithNewProfile()
    {
        // Signing in leads to the profile chooser, so MakeChooser must have run before. The ASSERT
        // below leaves only this helper, and the calling test goes on.
        Games().SignIn();
        auto* chooser = game.World().Find("ViewMaker/FrontCanvas/ProfileChooser");
        ASSERT_NE(chooser, nullptr);
        chooser->GetComponent<Services::ProfileChooserView>()->Choose(
            { Services::ProfileChoice::Kind::NewProfile, {} });
    }
    // The saving message is made by its first use and not on the pool's stacks.
    bool SavingShown() { return UI::PopupPool::Instance(game.World()).GetPopup(UI::PopupType::SaveMessage)->IsOn(); }
    // Places the chooser under FrontCanvas, the path where SignInWithNewProfile looks it up.
    void MakeChooser()
    {
        Engine::GameObject& front = *game.World().Find("ViewMaker/FrontCanvas");
        game.World().Instantiate("ProfileChooser", &front);
    }

    Testing::ServicesFixture game;
};

TEST(LoginRuns, ReDoLoginProcessStepsBackOneAndRerunsTheFailedStep)
{
    struct Case {
        LoginSteps Now;
        LoginSteps After;
        std::vector<std::string> Calls;
        bool ButtonsShown;
        bool LobbyRequested;
    };
    // From BackendLogin, OpenSaveGame and LoadGame, the step ends where it stood, with exactly one
    // store call made again. Login shows the buttons instead of calling the store. OpenMain ends
    // at LoadGame and asks for the lobby without a new read, and End does nothing at all.
    const Case cases[] = {
        { LoginSteps::Login, LoginSteps::Login, {}, true, false },
        { LoginSteps::BackendLogin, LoginSteps::BackendLogin, { "authCode" }, false, false },
        { LoginSteps::OpenSaveGame, LoginSteps::OpenSaveGame, { "open" }, false, false },
        { LoginSteps::LoadGame, LoginSteps::LoadGame, { "read" }, false, false },
        { LoginSteps::OpenMain, LoginSteps::LoadGame, {}, false, true },
        { LoginSteps::End, LoginSteps::End, {}, false, false },
    };
    for (const Case& test : cases) {
        Testing::ServicesFixture fresh;
        auto store = std::make_unique<RecordingStore>();
        // Taken before the pointer is moved away. The hub owns the store from then on, and the
        // reference stays good as long as the hub keeps it.
        RecordingStore& calls = *store;
        // The store is replaced before the services object exists, so calls made at start-up
        // already reach the recorder.
        fresh.Hub().UseGameServices(std::move(store));
        fresh.MakeServicesObject();
        fresh.RunFor(0.1);
        auto& games = *Services::GooglePlayGameServiceAPI::Instance(fresh.World());
        // An open saved game, as a failed read leaves it.
        games.SetStepForTest(LoginSteps::BackendLogin);
        games.OpenSavedGame("veltrana", false);
        // Answers the open by hand, so the service holds a saved game that a later read can use.
        // OpenSavedGame must have reached the store before this, or there would be no answer to
        // call.
        calls.Open(ServiceStatus::Success, { "p1", "veltrana", 0, true });
        // Forgets the calls made while setting up, so only those of the rerun are compared.
        calls.Calls.clear();
        Engine::GameObject& buttons = fresh.World().CreateObject("LoginButtons");
        // Hidden first, so that visible buttons afterwards can only come from the rerun.
        buttons.SetActive(false);
        games.SetLoginButtons(&buttons);

        games.SetStepForTest(test.Now);
        games.ReDoLoginProcess();
        EXPECT_EQ(games.CurrentStep(), test.After) << static_cast<int>(test.Now);
        EXPECT_EQ(calls.Calls, test.Calls) << static_cast<int>(test.Now);
        EXPECT_EQ(buttons.IsActiveSelf(), test.ButtonsShown) << static_cast<int>(test.Now);
        EXPECT_EQ(Services::TimeAPI::Instance(fresh.World())->IsLobbyRequested(), test.LobbyRequested);
        // The rerun step's own guard: running it once more starts nothing more.
        calls.Calls.clear();
        if (test.After == LoginSteps::BackendLogin) {
            games.SignInToBackend();
        } else if (test.After == LoginSteps::OpenSaveGame) {
            games.OpenSavedGame("veltrana", true);
        } else if (test.After == LoginSteps::LoadGame) {
            games.LoadGameData();
        }
        EXPECT_TRUE(calls.Calls.empty()) << static_cast<int>(test.Now);
    }
}

TEST_F(Login, ANewProfileTakesTheGuestsProgressToTheCloudWithACopyAtEveryMoment)
{
    MakeChooser();
    game.MakeServicesObject();
    game.RunFor(0.5);
    // Builds a guest with progress and a file on disk before anyone signs in. That file is the
    // only copy until a commit to the cloud succeeds.
    game.Saves().SetGuestData();
    Save::UserDB::Currency().AddGold(777);
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    // Lets the file write finish; checking for the file earlier could miss it.
    game.SettleWrites();
    ASSERT_TRUE(std::filesystem::exists(game.Saves().FilePath()));
    // The first commit fails: the guest file must stay.
    game.Hub().Faults().Set("commitSavedGame", { ServiceStatus::InternalError, 0.0, false, 1 });

    SignInWithNewProfile();
    game.RunFor(0.5);
    EXPECT_TRUE(game.Saves().IsGoogle());
    EXPECT_EQ(Versions(), 0u);
    EXPECT_TRUE(std::filesystem::exists(game.Saves().FilePath())) << "no cloud copy yet: the guest file stays";
    EXPECT_TRUE(game.IsShown("NetworkErrorPopup"));

    // The network is back: the popup closes and asks for the save again.
    game.RunFor(1.5);
    EXPECT_FALSE(game.IsShown("NetworkErrorPopup"));
    // Long enough for the save that was asked for again to be written even if it is deferred.
    game.RunFor(121);
    // One version in the cloud, and only now is the guest file gone, so at no checked moment was
    // the progress without a copy.
    EXPECT_EQ(Versions(), 1u);
    EXPECT_FALSE(std::filesystem::exists(game.Saves().FilePath()));
    EXPECT_EQ(game.ActiveScene(), Values::Scene::mainScene);
    EXPECT_EQ(Games().CurrentStep(), LoginSteps::End);
    EXPECT_NE(Games().UserId(), "Guest");
    EXPECT_EQ(Games().DisplayName(), "Player 1");
}

TEST(LoginRuns, CloudBytesDependOnTheSceneAndWhatIsInMemory)
{
    // Cloud data made by another run of the same player.
    std::vector<std::uint8_t> cloud;
    {
        // The fixture lives only in this block: its game must end before the next one starts, and
        // just the bytes are carried out.
        Testing::ServicesFixture other;
        other.Saves().SetGuestData();
        // 4000 gold marks the cloud player. A new guest has less, so the amount later tells which
        // of the two is in memory.
        Save::UserDB::Currency().AddGold(4000);
        cloud = other.Saves().GetSave();
    }
    const std::string garbage = "not a save at all";
    struct Case {
        const char* Name;
        bool Garbage;
        int Scene;
        bool GuestInMemory;
        bool Loaded; // the cloud player is the one in memory
        bool Offered; // the data-load popup is up
        bool Unreadable; // text 6026 and a dated copy
    };
    // With nothing in memory the cloud data is loaded at once. With a guest playing, the lobby
    // asks through the popup, while a battle is not interrupted. Bytes that cannot be read load
    // nothing and offer nothing.
    const Case cases[] = {
        { "login, nothing loaded", false, Values::Scene::loginScene, false, true, false, false },
        { "lobby, guest playing", false, Values::Scene::mainScene, true, false, true, false },
        { "battle, guest playing", false, Values::Scene::battleScene, true, false, false, false },
        { "login, garbage", true, Values::Scene::loginScene, false, false, false, true },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Testing::ServicesFixture fresh;
        fresh.MakeServicesObject();
        fresh.RunFor(0.1);
        if (test.GuestInMemory) {
            fresh.Saves().SetGuestData();
        }
        fresh.LoadScene(test.Scene);
        auto& games = *Services::GooglePlayGameServiceAPI::Instance(fresh.World());
        games.SetStepForTest(LoginSteps::LoadGame);
        const auto bytes = test.Garbage ? std::vector<std::uint8_t>(garbage.begin(), garbage.end()) : cloud;
        // Hands the bytes over directly, as if the store had answered a read. The step is set to
        // LoadGame first because that is the point of the login where such an answer arrives.
        games.OnSavedGameDataRead(ServiceStatus::Success, bytes);
        fresh.Frames(2);
        // HasSave is asked first, and the short-circuit keeps the gold from being read when there
        // is no player, as after garbage.
        const bool cloudInMemory = fresh.Saves().HasSave() && Save::UserDB::Currency().GetGold() >= 4000;
        EXPECT_EQ(cloudInMemory, test.Loaded);
        EXPECT_EQ(fresh.IsShown("DataLoadPopup"), test.Offered);
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(fresh.UserDir())) {
            // Only the beginning of the name is compared, since the rest differs from copy to
            // copy.
            kept = kept || entry.path().filename().string().starts_with("cloud.unreadable-");
        }
        EXPECT_EQ(kept, test.Unreadable);
        if (test.Unreadable) {
            EXPECT_FALSE(fresh.Saves().HasSave()) << "no player is built from garbage";
            EXPECT_EQ(games.CurrentStep(), LoginSteps::Login);
        }
        if (test.Scene == Values::Scene::battleScene) {
            // The held bytes are offered when the lobby is next shown.
            fresh.LoadScene(Values::Scene::mainScene);
            fresh.Frames(2);
            EXPECT_TRUE(fresh.IsShown("DataLoadPopup"));
            // Showing the offer must not swap players: the guest's lower gold is still the one in
            // memory.
            EXPECT_LT(Save::UserDB::Currency().GetGold(), 4000);
        }
    }
}

TEST_F(Login, WritesGoOneAtATimeAndTheSaveIsDoneAfterTheNewestOne)
{
    MakeChooser();
    game.MakeServicesObject();
    game.RunFor(0.1);
    SignInWithNewProfile();
    game.RunFor(0.5);
    ASSERT_TRUE(game.Saves().IsGoogle());
    ASSERT_EQ(game.ActiveScene(), Values::Scene::mainScene);
    // Counted after the sign-in, which may itself commit, so that later checks measure only the
    // saves made below.
    const std::size_t before = Versions();

    // No status is forced here; each commit just takes one second until the faults are cleared.
    // That leaves time to ask for more saves while a write is running.
    game.Hub().Faults().Set("commitSavedGame", { std::nullopt, 1.0, false, -1 });
    int done = 0;
    game.Saves().SetSaveDoneAction([&done] { ++done; });
    Save::UserDB::Currency().AddGold(1);
    // Starts the first write. The two saves that follow arrive while it runs and wait, so together
    // they become one second write that carries the newest gold.
    game.Saves().SaveImmediate(true);
    Save::UserDB::Currency().AddGold(2);
    game.Saves().SaveImmediate(true);
    Save::UserDB::Currency().AddGold(3);
    game.Saves().SaveImmediate(true);
    game.RunFor(0.5);
    EXPECT_TRUE(Games().IsWriting());
    EXPECT_EQ(done, 0);
    // Now 1.2 seconds in: the first write has ended after one second, and the second is under way.
    game.RunFor(0.7);
    EXPECT_EQ(done, 0) << "the first write carried old bytes";
    // At 2.7 seconds the second write has ended as well, so the done action has run, and only once
    // for three requests.
    game.RunFor(1.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Versions(), before + 2) << "the middle request was merged into the last";

    // A forced save while a deferred one waits commits once.
    game.Hub().Faults().Clear();
    game.Saves().Save();
    game.Saves().SaveImmediate(true);
    // Long enough for a leftover deferred save to fall due. A total of three more versions, only
    // one of them from these two requests, shows that nothing was left over.
    game.RunFor(125);
    EXPECT_EQ(Versions(), before + 3);
}

TEST_F(Login, AQuitWaitsForTheCloudWriteAndAFailedWriteKeepsTheAppOpen)
{
    MakeChooser();
    game.MakeServicesObject();
    game.RunFor(0.1);
    SignInWithNewProfile();
    game.RunFor(0.5);
    ASSERT_EQ(game.ActiveScene(), Values::Scene::mainScene);

    // One commit fails, half a second after it was started. The delay makes the waiting state
    // visible before the failure.
    game.Hub().Faults().Set("commitSavedGame", { ServiceStatus::BadInput, 0.5, false, 1 });
    // The quit is held back and a save is started in its place; the saving message tells the
    // player why the game is still open.
    game.World().RequestQuit();
    EXPECT_FALSE(game.World().IsQuitRequested());
    EXPECT_TRUE(SavingShown());
    // Past the half second, so the failed answer has arrived. The saving message stays up because
    // the quit is still pending.
    game.RunFor(1.0);
    EXPECT_FALSE(game.World().IsQuitRequested()) << "the write failed";
    EXPECT_TRUE(SavingShown());
    game.World().RequestQuit();
    game.RunFor(0.1);
    EXPECT_FALSE(game.World().IsQuitRequested()) << "held once: a second request does not start a second save";
    // The single fault is used up, so this write succeeds. The held quit then goes through without
    // being requested again.
    game.Saves().SaveImmediate(true);
    game.RunFor(0.1);
    EXPECT_TRUE(game.World().IsQuitRequested()) << "the next successful write quits";
    EXPECT_FALSE(SavingShown());
}

TEST(LoginRuns, ASignInThatIsCancelledOrCannotReadShowsTheLoginButtonsAgain)
{
    struct Case {
        const char* Operation;
        ServiceStatus Status;
    };
    // Each case breaks the login at a different operation, yet all of them must end in the same
    // place: back at the login step with the buttons visible.
    for (const Case test :
        { Case { "auth", ServiceStatus::Cancelled }, Case { "openSavedGame", ServiceStatus::AuthenticationError },
            Case { "readSavedGame", ServiceStatus::BadInput }, Case { "signIn", ServiceStatus::Cancelled } }) {
        SCOPED_TRACE(test.Operation);
        Testing::ServicesFixture fresh;
        Engine::GameObject& front = *fresh.World().Find("ViewMaker/FrontCanvas");
        fresh.World().Instantiate("ProfileChooser", &front);
        fresh.MakeServicesObject();
        auto& games = *Services::GooglePlayGameServiceAPI::Instance(fresh.World());
        Engine::GameObject& buttons = fresh.World().CreateObject("LoginButtons");
        games.SetLoginButtons(&buttons);
        fresh.RunFor(0.5);
        // Hidden again after start-up, so that finding them active at the end proves that the
        // failure brought them back.
        buttons.SetActive(false);
        // Set only after the start-up run, so that the single failure is not spent on a call made
        // there and strikes the sign-in below.
        fresh.Hub().Faults().Set(test.Operation, { test.Status, 0.0, false, 1 });
        games.SignIn();
        fresh.World()
            .Find("ViewMaker/FrontCanvas/ProfileChooser")
            ->GetComponent<Services::ProfileChooserView>()
            ->Choose({ Services::ProfileChoice::Kind::NewProfile, {} });
        fresh.RunFor(3.0);
        EXPECT_TRUE(buttons.IsActiveSelf());
        EXPECT_EQ(games.CurrentStep(), LoginSteps::Login);
        EXPECT_EQ(fresh.ActiveScene(), Values::Scene::loginScene);
        // These statuses are not treated as connection trouble. An InternalError from a commit, in
        // an earlier test, does bring up this popup.
        EXPECT_FALSE(fresh.IsShown("NetworkErrorPopup"));
    }
}

} // namespace

namespace {

TEST_F(Login, TakingCloudDataInTheLobbyKeepsTheGuestFileAsideAndSavesNothingMore)
{
    // Another new player's save, as the cloud would hold it (one game at a time, so it
    // is made in this one before the guest plays).
    game.Saves().SetGuestData();
    const std::vector<std::uint8_t> cloud = game.Saves().GetSave();
    game.MakeServicesObject();
    game.RunFor(0.1);
    // Begins another guest, so the player in memory is not the one whose bytes were taken above.
    game.Saves().SetGuestData();
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    game.LoadScene(Values::Scene::mainScene);
    game.Saves().Save(); // a deferred save pending when the player decides
    // Puts the login at the point where a read answer is expected, so the bytes can be handed over
    // without a real store. With a guest in the lobby they lead to the popup, not to a direct
    // load.
    Games().SetStepForTest(LoginSteps::LoadGame);
    Games().OnSavedGameDataRead(ServiceStatus::Success, cloud);
    ASSERT_TRUE(game.IsShown("DataLoadPopup"));
    // Accepts the cloud data: the guest's file is set aside under another name, and the game is
    // asked to restart.
    Services::DataLoadPopup::Of(game.World()).Keep();

    EXPECT_FALSE(game.IsShown("DataLoadPopup"));
    EXPECT_FALSE(game.Saves().HaveGuestData());
    int backups = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.UserDir())) {
        // The file is moved rather than deleted, so the guest no longer counts as present and yet
        // exactly one copy with this prefix remains.
        backups += entry.path().filename().string().starts_with("save.guest-") ? 1 : 0;
    }
    EXPECT_EQ(backups, 1) << "the guest's progress is kept, not deleted";
    game.Saves().SaveImmediate(true);
    // Runs past the time at which the deferred save would fall due. If it were still written, it
    // would bring the guest file back.
    game.RunFor(125);
    EXPECT_FALSE(game.Saves().HaveGuestData()) << "neither the pending nor a new save writes after the choice";
    // The fixture counts restart requests instead of ending the process, so the checks can still
    // run after the choice.
    EXPECT_EQ(game.Restarter().Restarts, 1);
}

// Bytes that do not decode are refused before anything is touched.
TEST(LoginRuns, KeepingCloudBytesThatDoNotDecodeTouchesNothing)
{
    Testing::ServicesFixture second;
    second.MakeServicesObject();
    second.RunFor(0.1);
    second.Saves().SetGuestData();
    ASSERT_TRUE(second.Saves().SaveImmediate(true));
    // Waits until the guest file is really on disk, so that its presence later means it was left
    // alone and not merely written late.
    second.SettleWrites();
    second.LoadScene(Values::Scene::mainScene);
    const std::string garbage = "garbage";
    // Offers the bytes to the popup directly, with no store or login step involved.
    Services::DataLoadPopup::Of(second.World()).Offer({ garbage.begin(), garbage.end() });
    // The same call that sets the guest file aside when the data is good. Here the bytes must be
    // decoded first and turned down, because moving the file before that would lose the guest's
    // place.
    Services::DataLoadPopup::Of(second.World()).Keep();
    // Gives a delayed restart or file change time to happen, so the checks below do not pass
    // merely by being early.
    second.RunFor(4.0);
    EXPECT_TRUE(second.Saves().HaveGuestData());
    // Saving must still be switched on: the guest goes on playing, and later progress has to reach
    // the file.
    EXPECT_TRUE(second.Saves().ShouldSave());
    EXPECT_EQ(second.Restarter().Restarts, 0);
}

} // namespace

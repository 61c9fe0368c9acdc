/*
 * Runs games with online services on and checks what reaches the leaderboard: who may post, which
 * file holds the rows and what a fetch brings back. The helpers follow the player's path of
 * starting at login, signing in with a new profile and asking for the ranks. Two games run one
 * after the other over separate user folders but one board file, which an environment variable
 * names. Fetches are answered from a worker thread, so frames must keep running until the answer
 * arrives.
 */
#include "game/app/Leaderboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/meta/BaseRepository.h"
#include "game/online/BackendAPI.h"
#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/online/ProfileChooserView.h"
#include "game/save/LevelRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/services/ranking/RankingAPI.h"
#include "game/services/store/BoardStoreSettings.h"
#include "game/services/store/LeaderboardDocuments.h"
#include "game/services/store/SqliteDocumentStore.h"
#include "game/values/Scene.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

namespace Board = Services::LeaderboardDocuments;

// Names the shared board file for the games a test builds, and forgets it after.
class SharedBoardFile {
public:
    explicit SharedBoardFile(const std::filesystem::path& file)
    {
        ::setenv(Services::BoardStoreSettings::FileVariable, file.c_str(), 1);
    }
    ~SharedBoardFile() { ::unsetenv(Services::BoardStoreSettings::FileVariable); }
    // A copy's destructor would unset the variable while the original still relies on it.
    SharedBoardFile(const SharedBoardFile&) = delete;
    SharedBoardFile& operator=(const SharedBoardFile&) = delete;
};

App::GameOptions AsTheAppRuns(const std::filesystem::path& userDir)
{
    App::GameOptions options;
    options.UserDir = userDir;
    options.OnlineServices = true;
    return options;
}

Services::GooglePlayGameServiceAPI& Games(Testing::TestGame& game)
{
    return *Services::GooglePlayGameServiceAPI::Instance(game.World());
}

// The login scene as the app starts it; its silent sign-in finds no profile.
void StartAtLogin(Testing::TestGame& game)
{
    game.Game().Boot(Values::Scene::loginScene);
    game.RunFor(0.5);
}

// Plays the player's part in the sign-in: SignIn brings up the chooser, the test picks a new
// profile, and the frames after that let the sign-in finish. It returns void because ASSERT macros
// need that; a failed one leaves only this helper, not the calling test.
void SignInWithNewProfile(Testing::TestGame& game)
{
    Games(game).SignIn();
    auto* chooser = game.World().Find("ViewMaker/FrontCanvas/ProfileChooser");
    ASSERT_NE(chooser, nullptr);
    chooser->GetComponent<Services::ProfileChooserView>()->Choose({ Services::ProfileChoice::Kind::NewProfile, {} });
    game.RunFor(1.0);
    ASSERT_TRUE(Save::SaveRepository::Instance().IsGoogle());
}

// Called tells a board that has not answered from one that answered with no rows. Mine stays empty
// when the answer has no row for the player.
struct Delivered {
    bool Called = false;
    std::vector<Services::RankingData> Ranks;
    std::optional<Services::RankingData> Mine;
};

Delivered FetchBoard(Testing::TestGame& game)
{
    Delivered delivered;
    Services::RankingAPI::Instance()->GetRanks(
        [&delivered](const auto& ranks, auto mine) {
            delivered = { true, ranks, std::move(mine) };
        },
        true);
    // The answer comes from the board's worker through the main loop.
    for (int frame = 0; frame < 600 && !delivered.Called; ++frame) {
        // Running a frame need not take real time, while the worker does. The short sleep gives it
        // up to 600 * 5 ms = 3 s in all; after that Called is still false and the caller's check
        // fails.
        game.Frames(1);
        if (!delivered.Called) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return delivered;
}

TEST(Leaderboard, TwoProfilesShareOneBoardFileAndAGuestNeverPosts)
{
    Testing::TempDir shared;
    const auto boardFile = shared.Path() / "board.db";
    // The counter starts at 0 before any game opens the file. The last check of this test expects
    // 2, one for each profile and none for the guest.
    Services::SqliteDocumentStore(boardFile).Set(Board::Collection, Board::CounterId, { { Board::CounterField, 0 } });
    // Must be set before the first game is built. It is declared after the folder, so the variable
    // is cleared before the folder goes.
    const SharedBoardFile environment(boardFile);

    Testing::TempDir firstUser;
    std::string firstId;
    {
        // The block ends the first game before the second starts, as only one may run at a time.
        // Its id is kept outside for the final comparison.
        Testing::TestGame first(AsTheAppRuns(firstUser.Path()));
        StartAtLogin(first);
        EXPECT_FALSE(App::BoardPlayer(first.World()).SignedIn) << "no save is loaded yet";
        SignInWithNewProfile(first);
        ASSERT_TRUE(Services::RankingAPI::Instance()->IsOn()) << "the backend check switches the board on";
        firstId = Games(first).UserId();
        const auto player = App::BoardPlayer(first.World());
        EXPECT_TRUE(player.SignedIn);
        EXPECT_EQ(player.UserId, firstId);
        EXPECT_EQ(player.DisplayName, Games(first).DisplayName());
        // A match result posts through the game's own level repository.
        Save::UserDB::Level().BattleResult(true, 40);
        EXPECT_EQ(App::BoardPlayer(first.World()).Score, Save::UserDB::Level().GetScore());
    } // the post reaches the file before the game is gone

    Testing::TempDir secondUser;
    Testing::TestGame second(AsTheAppRuns(secondUser.Path()));
    StartAtLogin(second);
    Save::SaveRepository::Instance().SetGuestData();
    // The guest has not gone through the sign-in, so the check is asked for directly. With the
    // board on, a missing guest row can only mean that guests do not post, not that the board was
    // off.
    Services::BackendAPI::Instance(second.World())->VersionCheck();
    second.RunFor(0.5);
    ASSERT_TRUE(Services::RankingAPI::Instance()->IsOn());
    Save::UserDB::Level().BattleResult(true, 90);
    EXPECT_FALSE(App::BoardPlayer(second.World()).SignedIn) << "a guest";
    EXPECT_TRUE(FetchBoard(second).Called);

    // The same game now changes from guest to profile, so the result of 10 is posted where the
    // result of 90 was not.
    SignInWithNewProfile(second);
    Save::UserDB::Level().BattleResult(true, 10);
    const Delivered board = FetchBoard(second);
    ASSERT_TRUE(board.Called);
    ASSERT_EQ(board.Ranks.size(), 2u) << "both profiles, and no row of the guest";
    ASSERT_TRUE(board.Mine.has_value());
    EXPECT_EQ(board.Mine->id, Games(second).UserId());
    EXPECT_EQ(board.Mine->score, Save::UserDB::Level().GetScore());
    // Either place is accepted because the order depends on the scores. The size check above makes
    // both indexes valid.
    const bool firstListed = board.Ranks[0].id == firstId || board.Ranks[1].id == firstId;
    EXPECT_TRUE(firstListed) << "the other profile's row is on the shared board";
    // A new store object reads the file itself, so this checks what was written and not what the
    // running game remembers.
    EXPECT_EQ(Services::SqliteDocumentStore(boardFile).Get(Board::Collection, Board::CounterId)->at("count"), 2);
}

TEST(Leaderboard, OnlyTheAppsGameHasABoardAndTheBoardFileDefaultsToTheUserFolder)
{
    {
        Testing::TestGame local;
        EXPECT_EQ(Services::RankingAPI::Instance(), nullptr) << "tests and tools keep the local stand-ins";
    }
    Testing::TempDir user;
    // No board file is named in this test, so the default name in the user folder applies.
    Testing::TestGame app(AsTheAppRuns(user.Path()));
    ASSERT_NE(Services::RankingAPI::Instance(), nullptr);
    EXPECT_EQ(&app.State().GetRanking(), Services::RankingAPI::Instance()) << "the save posts to the same board";
    EXPECT_EQ(Services::RankingAPI::Instance()->MaxRecordCount(), Meta::BaseRepository::GetMaxRecordCount());
    StartAtLogin(app);
    SignInWithNewProfile(app);
    // The delivered ranks do not matter here. Waiting for the answer makes sure the board has been
    // used before its file is looked for.
    FetchBoard(app);
    EXPECT_TRUE(std::filesystem::exists(user.Path() / Services::BoardStoreSettings::DefaultFileName));
}

} // namespace

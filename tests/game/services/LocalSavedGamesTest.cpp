/*
 * Checks the versioned save store under a temporary root, where each player and game name has a
 * folder. Open hands out the current version, Commit writes on top of the version it is given, and
 * Read returns its bytes. A commit from an outdated version is accepted and leaves a conflict,
 * which the next Open settles by played time while keeping the loser as a backup. A forked process
 * plays the second device, so the two sides share nothing but the files.
 */
#include "game/services/LocalSavedGames.h"

#include "engine/core/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Services::LocalSavedGames;
using Services::SavedGameUpdate;

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return { text.begin(), text.end() };
}

// Neither result is checked before use, so call this only when the game is known to open and read.
// It is more than a look: opening also settles a waiting conflict.
std::string ReadHead(LocalSavedGames& games)
{
    const auto game = games.Open("p1", "veltrana");
    const auto bytes = games.Read(*game);
    return { bytes->begin(), bytes->end() };
}

TEST(LocalSavedGames, CommitsFromTheHeadFollowOneAnother)
{
    Testing::TempDir root;
    LocalSavedGames games(root.Path());
    auto game = games.Open("p1", "veltrana");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Version, 0u);
    EXPECT_TRUE(games.Read(*game)->empty()) << "nothing committed yet";
    for (const char* text : { "first", "second", "third" }) {
        // Opened again each round so that every commit starts from the newest version, 0, 1 and
        // then 2. Reusing the first game would make the later commits conflicts.
        game = games.Open("p1", "veltrana");
        ASSERT_TRUE(games.Commit(*game, { std::chrono::seconds(10), "d" }, Bytes(text)));
    }
    EXPECT_EQ(ReadHead(games), "third");
    EXPECT_EQ(games.Open("p1", "veltrana")->Version, 3u);
}

// Two processes open the same version; both commit. The one committed second is a
// conflict, and the next open keeps the longer played time (the later commit on a tie).
TEST(LocalSavedGames, TwoProcessesConflictAndTheLongerPlayedTimeWins)
{
    struct Case {
        int ChildPlayed;
        int ParentPlayed;
        const char* Winner;
    };
    for (const Case test : { Case { 100, 50, "child" }, Case { 50, 100, "parent" }, Case { 70, 70, "parent" } }) {
        Testing::TempDir root;
        LocalSavedGames games(root.Path());
        ASSERT_TRUE(games.Commit(*games.Open("p1", "veltrana"), {}, Bytes("base")));
        // Taken before the fork, at version 1. The child opens version 1 too, so whichever commits
        // second builds on an outdated version.
        const auto parentOpen = games.Open("p1", "veltrana");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LocalSavedGames other(root.Path());
            const auto opened = other.Open("p1", "veltrana");
            const bool ok
                = opened && other.Commit(*opened, { std::chrono::seconds(test.ChildPlayed), "child" }, Bytes("child"));
            // Ends the child on the spot. Returning instead would run the inherited TempDir's
            // destructor and carry on with the parent's tests in a second process.
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        // Waiting here fixes the order: the child's commit is always first and the parent's
        // second, which is what the tie case relies on.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // Commit still succeeds although version 1 is no longer the newest; the conflict is left
        // for the Open inside ReadHead.
        ASSERT_TRUE(games.Commit(*parentOpen, { std::chrono::seconds(test.ParentPlayed), "parent" }, Bytes("parent")));

        // With 100 against 50 the child wins although the parent committed later; with 70 against
        // 70 the later commit, the parent's, wins.
        EXPECT_EQ(ReadHead(games), test.Winner) << test.ChildPlayed << " vs " << test.ParentPlayed;
        const std::string loser = std::string(test.Winner) == "child" ? "parent" : "child";
        const auto folder = root.Path() / "p1" / "veltrana";
        int backups = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const auto name = entry.path().filename().string();
            // Only the .data files are counted, so anything else stored beside a backup does not
            // raise the number.
            if (name.starts_with("backup-") && name.ends_with(".data")) {
                ++backups;
                EXPECT_EQ(*Engine::ReadFile(entry.path()), loser);
            }
        }
        EXPECT_EQ(backups, 1) << "the losing version is kept";
        // The resolution holds: the next commit follows the winner.
        ASSERT_TRUE(games.Commit(*games.Open("p1", "veltrana"), {}, Bytes("after")));
        // If the choice were not stored, this open would meet the same conflict again and might
        // not return the new bytes.
        EXPECT_EQ(ReadHead(games), "after");
    }
}

TEST(LocalSavedGames, NamesThatCouldLeaveTheFolderAreRefused)
{
    Testing::TempDir root;
    LocalSavedGames games(root.Path());
    // Each bad name is tried as the player and as the game, since both become folders. Besides
    // path tricks, the list holds an upper-case letter, a space, a newline, an empty name and one
    // of 33 characters.
    for (const std::string& name :
        std::vector<std::string> { "../etc", "a/b", "", "Veltrana", std::string(33, 'a'), "x y", "..", "v\n" }) {
        EXPECT_FALSE(games.Open(name, "veltrana")) << name;
        EXPECT_FALSE(games.Open("p1", name)) << name;
        // Built by hand instead of by Open, so Commit has to check the name itself.
        Services::SavedGame forged { name, "veltrana", 0, true };
        EXPECT_FALSE(games.Commit(forged, {}, Bytes("x"))) << name;
    }
    // A refused name must not leave even an empty folder behind.
    EXPECT_TRUE(std::filesystem::is_empty(root.Path()));
}

} // namespace

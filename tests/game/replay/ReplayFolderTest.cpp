/*
 * Adds replays to a folder under a temporary user directory and checks which files stay, how they
 * are ordered and how new ones are numbered. Both tests work on real files, including some placed
 * there by hand.
 */
#include "game/replay/ReplayFolder.h"

#include "engine/core/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Game::Replay::Replay;
using Game::Replay::ReplayFolder;

TEST(ReplayFolder, KeepsTheLastMatchesNewestFirst)
{
    Testing::TempDir user;
    const ReplayFolder folder = ReplayFolder::InUserData(user.Path());
    EXPECT_TRUE(folder.List().empty());
    std::filesystem::create_directories(folder.Path());
    // Not the folder's own: left alone and not listed.
    std::ofstream(folder.Path() / "notes.txt") << "mine";
    // Has the prefix and extension of a replay but no number, so neither the listing nor the
    // pruning may count it.
    std::ofstream(folder.Path() / "replay-abc.json") << "{}";

    const int written = ReplayFolder::Kept + 3;
    for (int match = 1; match <= written; ++match) {
        Replay replay;
        // The version serves as a serial number, showing later which match each file holds.
        replay.GameVersion = match;
        ASSERT_TRUE(folder.Add(replay).has_value());
    }
    const auto kept = folder.List();
    ASSERT_EQ(static_cast<int>(kept.size()), ReplayFolder::Kept);
    // Three matches more than the limit are written, so matches 1 to 3 are gone: the first entry
    // holds the last match written and the final entry holds match 4.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const Replay read = Replay::FromText(Engine::ReadFile(kept[i]).value_or(""));
        EXPECT_EQ(read.GameVersion, written - static_cast<int>(i)) << kept[i];
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "replay-abc.json"));
}

TEST(ReplayFolder, NumbersOnAfterTheNewestKept)
{
    Testing::TempDir user;
    const ReplayFolder folder = ReplayFolder::InUserData(user.Path());
    std::filesystem::create_directories(folder.Path());
    // The next number comes from the highest one present, not from the file count: with only 41 in
    // the folder, the new file is 42, padded to six digits.
    std::ofstream(folder.Path() / "replay-000041.json") << Replay().ToText();
    const auto file = folder.Add(Replay());
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->filename(), "replay-000042.json");
    EXPECT_EQ(folder.List().front(), *file);
}

} // namespace

/*
 * Checks which data folders are found for a binary in a given folder, going through one temporary
 * install prefix in three stages: no data, data installed, and an environment variable that
 * overrides both.
 */
#include "game/values/AppFolders.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Values::AppFolders::DataRootsBeside;

TEST(AppFolders, AnInstalledBinaryFindsItsDataBesideItAndTheEnvironmentStillWins)
{
    Testing::TempDir prefix;
    const auto bin = prefix.Path() / "bin";
    std::filesystem::create_directories(bin);
    const auto installed = prefix.Path() / "share" / "veltrana";

    for (const auto& root : DataRootsBeside(bin)) {
        // rfind from position 0 matches only at the start, so a non-zero result means the root
        // lies outside the prefix.
        EXPECT_NE(root.string().rfind(prefix.Path().string(), 0), 0u) << "no data installed yet: " << root;
    }
    std::filesystem::create_directories(installed);
    EXPECT_EQ(DataRootsBeside(bin), std::vector { installed }) << "only the installed data, never the build's";
    EXPECT_EQ(DataRootsBeside(bin / "deeper"), DataRootsBeside({})) << "a binary one folder down does not find it";

    ::setenv("VELTRANA_DATA_DIR", "/elsewhere", 1);
    EXPECT_EQ(DataRootsBeside(bin), std::vector<std::filesystem::path> { "/elsewhere" });
    ::unsetenv("VELTRANA_DATA_DIR");
}

} // namespace

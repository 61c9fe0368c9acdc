/*
 * Replays each scripted battle and compares its text log, byte for byte, with a copy kept beside
 * this source. With the regenerate flag set, the first test writes those copies instead and the
 * drawn-run test skips itself, so an ordinary run has to follow before anything is compared. The
 * last test needs no kept log: it plays one script twice and compares the two results.
 */
#include "GoldenScripts.h"
#include "engine/core/FileSystem.h"
#include "game/battle/harness/BattleHarness.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Set VELTRANA_REGENERATE_GOLDEN=1 to write the logs afresh instead of comparing.
bool Regenerate()
{
    // Only the exact value 1 regenerates; an unset, empty or different value leaves the tests
    // comparing.
    const char* flag = std::getenv("VELTRANA_REGENERATE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

std::filesystem::path LogFile(const std::string& name)
{
    // The path comes from where this source was compiled, so regenerated logs land in the source
    // tree and not in the working directory.
    return std::filesystem::path(__FILE__).parent_path() / "logs" / (name + ".log");
}

std::string RunScript(const Game::Battle::HarnessSetup& setup)
{
    // The game is seeded from the same setup the harness gets. Both are local, so one run is torn
    // down before the next begins.
    Testing::TestGame game(Testing::SeededOptions(setup.Seed));
    Game::Battle::BattleHarness harness(setup, game.World());
    harness.Run();
    return harness.Log().Text();
}

std::string ReadAll(const std::filesystem::path& path)
{
    // Binary mode keeps the stored line endings, since the comparison is by bytes.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first differing line, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string lineA;
    std::string lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) {
            return "no difference";
        }
        if (!moreA || !moreB || lineA != lineB) {
            return "line " + std::to_string(line) + ": expected \"" + (moreA ? lineA : "<end>") + "\", got \""
                + (moreB ? lineB : "<end>") + "\"";
        }
    }
}

class GoldenBattle : public testing::TestWithParam<Golden::Script> { };

TEST_P(GoldenBattle, LogMatchesTheKeptOne)
{
    const Golden::Script& script = GetParam();
    const std::string log = RunScript(script.Setup);
    // Checked before the regenerate branch, so an empty log is never written as the kept one.
    ASSERT_FALSE(log.empty());
    const std::filesystem::path file = LogFile(script.Name);
    if (Regenerate()) {
        // The returned optional holds a value only on failure, hence the negated check.
        ASSERT_FALSE(Engine::WriteFileAtomically(file, log).has_value());
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run with VELTRANA_REGENERATE_GOLDEN=1";
    const std::string kept = ReadAll(file);
    // Comparing inside EXPECT_TRUE keeps a failure down to the first differing line; EXPECT_EQ
    // would print both logs.
    EXPECT_TRUE(kept == log) << script.Name << ": " << FirstDifference(kept, log);
}

// Drawn frames pose the heroes, headless ones skip that: neither may change a match.
TEST_P(GoldenBattle, ADrawnRunGivesTheKeptLogToo)
{
    const Golden::Script& script = GetParam();
    const std::filesystem::path file = LogFile(script.Name);
    // A missing log already fails the test above, so here it only skips.
    if (Regenerate() || !std::filesystem::exists(file)) {
        GTEST_SKIP() << "no kept log to compare with";
    }
    Game::Battle::HarnessSetup drawn = script.Setup;
    drawn.Drawn = true;
    const std::string kept = ReadAll(file);
    const std::string log = RunScript(drawn);
    EXPECT_TRUE(kept == log) << script.Name << ": " << FirstDifference(kept, log);
}

// The script name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Battle, GoldenBattle, testing::ValuesIn(Golden::Scripts()), [](const auto& info) { return info.param.Name; });

TEST(GoldenBattle, SameSeedAndInputsGiveTheSameLog)
{
    // Copied, because the vector returned by Scripts is gone at the end of this statement.
    const Golden::Script script = Golden::Scripts().front();
    EXPECT_EQ(RunScript(script.Setup), RunScript(script.Setup));
}

} // namespace

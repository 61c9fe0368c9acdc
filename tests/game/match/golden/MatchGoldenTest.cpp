#include "engine/core/FileSystem.h"
#include "game/match/MatchRig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Game::Battle::HarnessSetup;
using Game::Battle::HarnessTap;

// Set VELTRANA_REGENERATE_GOLDEN=1 to write the logs afresh instead of comparing.
bool Regenerate()
{
    const char* flag = std::getenv("VELTRANA_REGENERATE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

struct MatchScript {
    std::string Name;
    HarnessSetup Setup;
};

// Taps on slot `slot` every `every` seconds from `from` until `until`.
std::vector<HarnessTap> Taps(double from, double until, double every, int slot)
{
    std::vector<HarnessTap> taps;
    for (double time = from; time < until; time += every) {
        taps.push_back({ time, slot });
    }
    return taps;
}

std::vector<MatchScript> Scripts()
{
    std::vector<MatchScript> scripts;
    {
        // Equal heroes in runs, so the row merges on entry and after uses; the
        // player plays the leftmost card every 4 s against the opponent of AI row 6.
        MatchScript merges { "merge_heavy_player_against_the_ai", {} };
        merges.Setup.Seed = 12;
        merges.Setup.YourKingId = 6;
        merges.Setup.TimeLimit = 60;
        merges.Setup.UseSummonRow = true;
        merges.Setup.RowArrivals = { 1, 1, 1, 2, 2, 3, 3, 3, 1, 2, 2, 2, 4, 4, 1, 1, 5, 5, 5, 1 };
        merges.Setup.Taps = Taps(4.5, 60, 4, 0);
        scripts.push_back(std::move(merges));
    }
    {
        // The opponent of AI row 15 has spells; the player casts a poison whenever
        // it is ready and plays the row's last card every 5 s.
        MatchScript spells { "spells_of_both_sides", {} };
        spells.Setup.Seed = 5;
        spells.Setup.YourKingId = 15;
        spells.Setup.TimeLimit = 75;
        spells.Setup.UseSummonRow = true;
        spells.Setup.PlayerTraits = { { 6, 2 }, { 12, 1 } };
        spells.Setup.SpellPresses = { 8, 27, 46, 65 };
        spells.Setup.Taps = Taps(2.5, 75, 2.5, 0);
        scripts.push_back(std::move(spells));
    }
    return scripts;
}

std::filesystem::path LogFile(const std::string& name)
{
    return std::filesystem::path(__FILE__).parent_path() / "logs" / (name + ".log");
}

std::string Play(const HarnessSetup& setup)
{
    Testing::MatchRig rig(setup);
    rig.Harness().Run();
    return rig.Harness().Log().Text();
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class MatchGolden : public testing::TestWithParam<MatchScript> { };

TEST_P(MatchGolden, LogMatchesTheKeptOne)
{
    const std::string log = Play(GetParam().Setup);
    const std::filesystem::path file = LogFile(GetParam().Name);
    if (Regenerate()) {
        ASSERT_FALSE(Engine::WriteFileAtomically(file, log).has_value());
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run with VELTRANA_REGENERATE_GOLDEN=1";
    EXPECT_TRUE(ReadAll(file) == log) << GetParam().Name << " differs from " << file;
}

INSTANTIATE_TEST_SUITE_P(
    Matches, MatchGolden, testing::ValuesIn(Scripts()), [](const auto& info) { return info.param.Name; });

TEST(MatchGolden, SameSeedAndTapsReplayTheSameMatch)
{
    const HarnessSetup setup = Scripts().back().Setup;
    EXPECT_EQ(Play(setup), Play(setup));
}

// The scripts show what they are kept for.
TEST(MatchGolden, ScriptsHoldMergesPlaysAndCastsOfBothSides)
{
    const std::vector<MatchScript> scripts = Scripts();
    const std::string merges = Play(scripts[0].Setup);
    for (const char* word : { "merge mine", "play mine", "play yours", "card yours" }) {
        EXPECT_NE(merges.find(word), std::string::npos) << word;
    }
    const std::string spells = Play(scripts[1].Setup);
    for (const char* word : { "spell mine", "spell yours", "play yours" }) {
        EXPECT_NE(spells.find(word), std::string::npos) << word;
    }
}

} // namespace

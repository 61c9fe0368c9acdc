/*
 * Checks the text form of a replay from both sides. One sample goes through ToText and FromText
 * and must come back equal; then texts that are no replay, or the sample's text with one edit,
 * must be refused with ReplayFormatError. The edits count on the sample's shape, such as its seven
 * frames and the order of its presses, so a change to Sample can call for a change to them.
 */
#include "game/replay/Replay.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Game::Battle::PlayerPress;
using Game::Battle::PressKind;
using Game::Replay::Replay;
using Game::Replay::ReplayFormatError;

Replay Sample()
{
    Replay replay;
    replay.GameVersion = 7;
    replay.Date = "2026-12-25T07:00:00Z";
    replay.Player = { { "_battle", { { "_ai", 3 } } } };
    // Words with the top bit set do not fit a signed 64-bit integer, and a double cannot hold 64
    // one bits, so the text has to carry full unsigned values.
    replay.RandomState = { 1, 0xffffffffffffffffULL, 3, 0x8000000000000000ULL };
    replay.StartTicks = 90000;
    replay.StartPhysicsTicks = 84000;
    replay.OpponentName = "Rook";
    replay.OpponentScore = 1234;
    replay.OpponentTier = 2;
    // Runs of equal frames, and lone ones, as a window makes them.
    replay.Frames = { 10000, 10000, 10000, 12000, 10000, 8333, 8333 };
    replay.Practice = true;
    // Press frames never fall (1, 4, 4, 5, 6, 7): two presses may share a frame, and a press may
    // stand at the frame count, 7.
    replay.Presses = { { 1, { PressKind::Card, 2, 105, 3 } }, { 4, { PressKind::Spell } }, { 4, { PressKind::Back } },
        { 5, { PressKind::PracticeRestart } }, { 6, { PressKind::PracticeGiveUp } }, { 7, { PressKind::Quit } } };
    replay.End = { Game::Replay::ReplayEndKind::Quit, false, 7, 41 };
    replay.Digest = 0xdeadbeefcafef00dULL;
    return replay;
}

TEST(ReplayText, KeepsEveryPartOfTheReplay)
{
    const Replay replay = Sample();
    const Replay read = Replay::FromText(replay.ToText());
    EXPECT_EQ(read.GameVersion, replay.GameVersion);
    EXPECT_EQ(read.Date, replay.Date);
    EXPECT_EQ(read.Practice, replay.Practice);
    EXPECT_EQ(read.Player, replay.Player);
    EXPECT_EQ(read.RandomState, replay.RandomState);
    EXPECT_EQ(read.StartTicks, replay.StartTicks);
    EXPECT_EQ(read.StartPhysicsTicks, replay.StartPhysicsTicks);
    EXPECT_EQ(read.OpponentName, replay.OpponentName);
    EXPECT_EQ(read.OpponentScore, replay.OpponentScore);
    EXPECT_EQ(read.OpponentTier, replay.OpponentTier);
    EXPECT_EQ(read.Frames, replay.Frames);
    EXPECT_EQ(read.Presses, replay.Presses);
    EXPECT_EQ(read.End, replay.End);
    EXPECT_EQ(read.Digest, replay.Digest);
    // 4 x 10000 + 12000 + 2 x 8333 = 68666 ticks over the seven frames.
    EXPECT_DOUBLE_EQ(read.Seconds(), 68666.0 / Engine::TicksPerSecond);
    EXPECT_DOUBLE_EQ(read.SecondsAt(3), 30000.0 / Engine::TicksPerSecond);
}

TEST(ReplayText, RefusesWhatIsNoReplayOfThisFormat)
{
    const std::string good = Sample().ToText();
    // Parses the good text anew for each edit, so no case sees the change of another.
    auto edited = [&good](const std::function<void(nlohmann::ordered_json&)>& edit) {
        auto json = nlohmann::ordered_json::parse(good);
        edit(json);
        return json.dump();
    };
    using Json = nlohmann::ordered_json;
    const std::vector<std::pair<const char*, std::string>> bad {
        { "not JSON", "{ frames: " },
        { "not an object", "[1, 2]" },
        { "another format", edited([](Json& j) { j["format"] = 99; }) },
        { "no frames", edited([](Json& j) { j.erase("frames"); }) },
        { "a frame count of billions", edited([](Json& j) {
             // A run is written as its frame length and then its count; these few bytes ask for
             // four billion frames.
             j["frames"] = Json::array({ Json::array({ 10000, 4000000000LL }) });
         }) },
        { "a negative frame", edited([](Json& j) { j["frames"][0][0] = -5; }) },
        { "presses out of order", edited([](Json& j) { std::swap(j["presses"][0], j["presses"][3]); }) },
        { "a press after the last frame", edited([](Json& j) { j["presses"][3]["frame"] = 8; }) },
        { "an unknown press", edited([](Json& j) { j["presses"][1]["kind"] = "dance"; }) },
        { "a card press with no slot", edited([](Json& j) { j["presses"][0].erase("slot"); }) },
        { "an end after the frames", edited([](Json& j) { j["end"]["frame"] = 9; }) },
        { "three words of generator", edited([](Json& j) { j["random"].erase(0); }) },
        { "a digest that is no number", edited([](Json& j) { j["digest"] = "xyz"; }) },
        { "a start before the physics", edited([](Json& j) { j["startPhysicsTicks"] = 100000; }) },
        { "a string for a number", edited([](Json& j) { j["gameVersion"] = "7"; }) },
    };
    for (const auto& [name, text] : bad) {
        // Demands this one type: an exception of the JSON library getting through would fail the
        // case too.
        EXPECT_THROW(Replay::FromText(text), ReplayFormatError) << name;
    }
}

} // namespace

/*
 * Checks that FramePace turns calls of Frame into more or fewer world frames while each frame
 * keeps its real length. A component notes time and frame length at every update, so the number of
 * notes is the number of frames run. The parameterised test covers fixed paces; the other changes
 * the pace on a running world.
 */
#include "engine/core/FramePace.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes the game time and the frame's length at every update.
class FrameNotes : public Engine::Component {
public:
    std::vector<double> times;
    std::vector<double> deltas;
    void Update() override
    {
        times.push_back(GetWorld().GetClock().Time());
        deltas.push_back(GetWorld().GetClock().DeltaTime());
    }
};

// framesRun is pace times calls, rounded down: 0.5 over 7 calls is 3.5, so 3 frames have run and
// half a frame is still owed.
struct PaceCase {
    double pace;
    int calls;
    int framesRun;
};

class Pace : public ::testing::TestWithParam<PaceCase> { };

TEST_P(Pace, RunsWholeFramesOfTheRealLengthAsOftenAsThePaceSays)
{
    const PaceCase pace = GetParam();
    Testing::TestWorld world;
    auto& notes = world->CreateObject("Notes").AddComponent<FrameNotes>();
    // One frame runs before the notes are cleared, so the first frame that counts is the world's
    // second and its time is 2/60.
    world.Frames(1);
    notes.times.clear();
    notes.deltas.clear();

    Engine::FramePace& paced = Engine::FramePace::Of(world.World());
    paced.Set(pace.pace);
    for (int call = 0; call < pace.calls; ++call) {
        paced.Frame(Engine::Clock::HeadlessFrame);
    }
    ASSERT_EQ(static_cast<int>(notes.times.size()), pace.framesRun);
    for (std::size_t frame = 0; frame < notes.times.size(); ++frame) {
        EXPECT_DOUBLE_EQ(notes.deltas[frame], 1.0 / 60.0) << frame;
        EXPECT_NEAR(notes.times[frame], (static_cast<double>(frame) + 2.0) / 60.0, 1e-9) << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, Pace,
    ::testing::Values(PaceCase { 1.0, 6, 6 }, PaceCase { 4.0, 6, 24 }, PaceCase { 2.0, 5, 10 }, PaceCase { 0.5, 7, 3 },
        PaceCase { 0.0, 10, 0 }),
    // Named by the pace in hundredths: "x400" runs four frames a call.
    [](const ::testing::TestParamInfo<PaceCase>& info) {
        // Test names may not hold a dot, so 0.5 becomes "x50".
        return "x" + std::to_string(static_cast<int>(info.param.pace * 100.0));
    });

TEST(Pace, NegativeStopsTheGameAndBackToOneRunsEveryCallAgain)
{
    Testing::TestWorld world;
    auto& notes = world->CreateObject("Notes").AddComponent<FrameNotes>();
    Engine::FramePace& paced = Engine::FramePace::Of(world.World());
    paced.Set(-2.0);
    // A negative pace is stored as zero, so the game stands still and never runs backwards.
    EXPECT_EQ(paced.Get(), 0.0);
    for (int call = 0; call < 5; ++call) {
        paced.Frame(Engine::Clock::HeadlessFrame);
    }
    EXPECT_TRUE(notes.times.empty());
    paced.Set(1.0);
    for (int call = 0; call < 3; ++call) {
        paced.Frame(Engine::Clock::HeadlessFrame);
    }
    // Three calls give exactly three frames: the five calls made while stopped leave nothing to
    // catch up.
    EXPECT_EQ(notes.times.size(), 3U);
}

} // namespace

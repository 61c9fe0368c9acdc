/*
 * Checks routines, the coroutines a component starts and the world resumes as its frames run.
 * Waiter offers a few routines that write to one list each time they wake, and the tests compare
 * that list with the frames they ran. They cover when a wait ends, how awaited routines follow one
 * another, and what stops a routine: its handle, deactivation or the end of its owner.
 */
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Routine;

class Waiter : public Engine::Component {
public:
    // Holds game times in seconds from WaitLoop and Inner, frame numbers from Frames, and -1.0 as
    // the mark that Outer reached its end.
    std::vector<double> wakes;

    Routine WaitLoop(double seconds, int times)
    {
        for (int i = 0; i < times; ++i) {
            co_await Wait(seconds);
            wakes.push_back(GetWorld().GetClock().Time());
        }
    }

    Routine Inner()
    {
        co_await Wait(0.5);
        wakes.push_back(GetWorld().GetClock().Time());
    }

    Routine Outer()
    {
        // Awaiting Inner holds Outer back until Inner has finished, so the two waits follow each
        // other and do not overlap.
        co_await Inner();
        co_await Inner();
        wakes.push_back(-1.0);
    }

    Routine Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            co_await Engine::NextFrame();
            wakes.push_back(static_cast<double>(GetWorld().GetClock().FrameCount()));
        }
    }
};

TEST(Routines, OneSecondWaitResumesOnTheFirstFrameAtOrAfterOneSecond)
{
    Testing::TestWorld world;
    auto& waiter = world->CreateObject("W").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitLoop(1.0, 1));
    // After 59 frames the clock is at 59/60 s, just short of the wait; the 60th frame brings it to
    // 1.0.
    world.Frames(59);
    EXPECT_TRUE(waiter.wakes.empty());
    world.Frames(1);
    ASSERT_EQ(waiter.wakes.size(), 1u);
    EXPECT_DOUBLE_EQ(waiter.wakes[0], 1.0);
}

TEST(Routines, ChainedWaitsDoNotDriftOverAnHour)
{
    Testing::TestWorld world;
    auto& waiter = world->CreateObject("W").AddComponent<Waiter>();
    // 0.7 s is not a whole number of 1/60 s frames: every wake lands late within a
    // frame, but the lateness must not accumulate.
    waiter.StartRoutine(waiter.WaitLoop(0.7, 5143));
    // 5143 waits of 0.7 s end at 3600.1 s, so 3600.5 s leaves room for the last wake.
    world.RunFor(3600.5);
    ASSERT_EQ(waiter.wakes.size(), 5143u);
    const double last = waiter.wakes.back();
    EXPECT_GE(last, 5143 * 0.7 - 1e-9);
    // The limit is one frame for the whole chain, not one for each wait, so even a tiny lateness
    // carried from wait to wait would break it.
    EXPECT_LT(last, 5143 * 0.7 + 1.0 / 60.0);
}

TEST(Routines, StopOnDeactivationByHandleAndByStopAll)
{
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("W");
    auto& waiter = object.AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitLoop(0.1, 1000));
    auto second = waiter.StartRoutine(waiter.WaitLoop(0.1, 1000));
    world.RunFor(0.5);
    const auto before = waiter.wakes.size();
    EXPECT_EQ(waiter.RoutineCount(), 2u);

    waiter.StopRoutine(second);
    EXPECT_EQ(waiter.RoutineCount(), 1u);
    // The handle stays usable after its routine has stopped and then reports that it is not
    // running.
    EXPECT_FALSE(world->GetRoutines().IsRunning(second));

    object.SetActive(false);
    EXPECT_EQ(waiter.RoutineCount(), 0u);
    world.RunFor(1.0);
    object.SetActive(true);
    // A routine that had only paused would wake about ten times in this second, as the object is
    // active again.
    world.RunFor(1.0);
    EXPECT_EQ(waiter.wakes.size(), before + 0) << "deactivation stops routines for good";
}

TEST(Routines, DestroyingTheOwnerStopsItsRoutines)
{
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("W");
    auto& waiter = object.AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitLoop(0.1, 1000));
    world->Destroy(object);
    // The count is read after a frame has run, so the test does not ask Destroy to stop the
    // routines at once.
    world.Frames(1);
    EXPECT_EQ(world->GetRoutines().RunningCount(), 0u);
    world.RunFor(1.0); // must not resume into the freed component
}

TEST(Routines, AwaitedRoutineRunsToItsEndBeforeTheOuterOneContinues)
{
    Testing::TestWorld world;
    auto& waiter = world->CreateObject("W").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Outer());
    world.RunFor(2.0);
    // The first Inner wakes at 0.5, the second starts then and wakes at 1.0, and only after that
    // does Outer add its mark.
    EXPECT_EQ(waiter.wakes, (std::vector<double> { 0.5, 1.0, -1.0 }));
}

TEST(Routines, NextFrameResumesOncePerFrameAndNotInTheStartingFrame)
{
    Testing::TestWorld world;
    auto& waiter = world->CreateObject("W").AddComponent<Waiter>();
    const auto startFrame = static_cast<double>(world->GetClock().FrameCount());
    waiter.StartRoutine(waiter.Frames(3));
    // Five frames for three rounds also show that the routine ends and adds nothing more.
    world.Frames(5);
    EXPECT_EQ(waiter.wakes, (std::vector<double> { startFrame + 1, startFrame + 2, startFrame + 3 }));
}

TEST(Routines, EqualWaitsShareOneCachedWaitObject)
{
    Testing::TestWorld world;
    auto& waiter = world->CreateObject("W").AddComponent<Waiter>();
    // Both results are bound by reference, because the test is about the address of the object
    // that Wait gives back.
    const auto& a = waiter.Wait(0.25);
    const auto& b = waiter.Wait(0.25);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(world->GetTimePool().CachedCount(), 1u);
}

} // namespace

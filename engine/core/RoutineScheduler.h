#pragma once

#include "engine/core/Routine.h"

#include <map>
#include <vector>

namespace Engine {

class Clock;
class Component;

// Runs the timed routines of one world. A routine belongs to a component; it ends
// when it returns, when it is stopped by handle, or when its owner stops all its
// routines (the owner's object was deactivated or destroyed).
//
// Order inside a frame: routines waiting for a physics step resume after each step;
// routines whose wait is over, and those waiting for the next frame, resume after
// Update, in the order they were put to sleep.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock)
        : _clock(clock)
    {
    }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait and returns its handle (an empty handle
    // when it finished without waiting).
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;

    void ResumeAfterPhysicsStep();
    void ResumeAfterUpdate();

    std::size_t RunningCount() const { return _running; }

    // Called by the awaitables.
    void SleepFor(std::uint32_t slot, Ticks ticks);
    void SleepUntilNextFrame(std::uint32_t slot);
    void SleepUntilPhysicsStep(std::uint32_t slot);
    void SetCurrent(std::uint32_t slot, std::coroutine_handle<> current);

private:
    struct Slot {
        Routine::Handle root;
        std::coroutine_handle<> current;
        Component* owner = nullptr;
        Ticks lastWake = 0;
        std::uint32_t generation = 0;
        std::uint32_t sleep = 0; // bumped at each sleep; a queued wake with an old value is stale
        bool stopRequested = false;
    };
    // A routine asleep on a timed wait. Wakes are kept in buckets by wake tick; inside a
    // bucket they stay in the order they went to sleep. Routines in step with each
    // other share a bucket, so a sleep or wake costs no more than a vector append.
    struct Sleeper {
        std::uint32_t slot;
        std::uint32_t sleep;
        std::int64_t frame; // the frame in which the routine went to sleep
    };
    struct Queued {
        std::uint32_t slot;
        std::uint32_t sleep;
        std::int64_t frame;
    };

    void Resume(std::uint32_t slot, Ticks wakeTime);
    void Finish(std::uint32_t slot);
    void ResumeQueue(std::vector<Queued>& queue, Ticks wakeTime);
    bool IsCurrent(std::uint32_t slot, std::uint32_t sleep) const;

    const Clock& _clock;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    using TimedBuckets = std::map<Ticks, std::vector<Sleeper>>;
    TimedBuckets _timed;
    // Emptied buckets, map node and vector kept, for the next new wake time.
    std::vector<TimedBuckets::node_type> _spareBuckets;
    std::vector<Queued> _nextFrame;
    std::vector<Queued> _nextPhysics;
    std::vector<Queued> _resuming;
    std::size_t _running = 0;
    std::uint32_t _active = UINT32_MAX; // slot being resumed right now
};

} // namespace Engine

#pragma once

#include "engine/core/Time.h"

namespace Engine {

// The game clock. The world advances it once per frame by the real time that passed,
// multiplied by the time scale; physics runs on its own fixed-step time behind it.
class Clock {
public:
    static constexpr Ticks PhysicsStep = TicksPerSecond / 50; // 0.02 s
    static constexpr Ticks HeadlessFrame = TicksPerSecond / 60; // 1/60 s

    // Game time in seconds. Inside a physics step this is the step's time.
    double Time() const { return TicksToSeconds(_inPhysicsStep ? _physicsNow : _now); }
    Ticks Now() const { return _inPhysicsStep ? _physicsNow : _now; }
    Ticks FrameNow() const { return _now; }

    // Game seconds of the current frame (or of one physics step, inside a step).
    double DeltaTime() const { return TicksToSeconds(_inPhysicsStep ? PhysicsStep : _delta); }
    static constexpr double FixedDeltaTime() { return TicksToSeconds(PhysicsStep); }

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale < 0.0 ? 0.0 : scale; }

    std::int64_t FrameCount() const { return _frameCount; }

    // Advances the frame by `realDelta` real ticks; returns the game ticks added.
    Ticks AdvanceFrame(Ticks realDelta);

    // Physics steps that are due at the current frame time, one at a time.
    bool PhysicsStepDue() const { return _physicsNow + PhysicsStep <= _now; }
    void BeginPhysicsStep();
    void EndPhysicsStep() { _inPhysicsStep = false; }
    // Drops physics steps that fell too far behind (a stalled window), so one slow
    // frame does not start a spiral of catch-up steps.
    void SkipPhysicsTo(Ticks time) { _physicsNow = time; }
    Ticks PhysicsNow() const { return _physicsNow; }

private:
    Ticks _now = 0;
    Ticks _delta = 0;
    Ticks _physicsNow = 0;
    bool _inPhysicsStep = false;
    double _timeScale = 1.0;
    double _scaledRemainder = 0.0;
    std::int64_t _frameCount = 0;
};

} // namespace Engine

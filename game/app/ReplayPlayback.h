#pragma once

#include "engine/core/Time.h"

namespace App {

class ReplayRun;

// Paces a replay run against real time: at speed s, each real second plays s seconds
// of the recorded match, in whole recorded frames, so the match is the same at any
// speed. Paused, nothing plays.
class ReplayPlayback {
public:
    static constexpr double MinSpeed = 0.25;
    static constexpr double MaxSpeed = 8.0;

    ReplayPlayback(ReplayRun& run, double speed);

    // `realTicks` of real time passed; returns the recorded frames played.
    int Advance(Engine::Ticks realTicks);

    void SetRun(ReplayRun& run);
    double Speed() const { return _speed; }
    // Clamped to MinSpeed..MaxSpeed.
    void SetSpeed(double speed);
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);

private:
    ReplayRun* _run;
    double _speed = 1.0;
    bool _paused = false;
    // Match time owed to real time, in ticks.
    double _owed = 0;
};

} // namespace App

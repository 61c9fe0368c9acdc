/*
 * Turns real time into whole recorded frames: elapsed ticks are scaled by the speed, added to a
 * debt, and paid off one frame at a time through the run. A new run or a change of pause drops the
 * debt.
 */
#include "game/app/ReplayPlayback.h"

#include "game/app/ReplayRun.h"

#include <algorithm>

namespace App {

namespace {

// A stalled window owes no more than this much match time at once.
constexpr double MaxOwedSeconds = 0.5;

} // namespace

ReplayPlayback::ReplayPlayback(ReplayRun& run, double speed)
    : _run(&run)
{
    SetSpeed(speed);
}

void ReplayPlayback::SetRun(ReplayRun& run)
{
    _run = &run;
    _owed = 0;
}

void ReplayPlayback::SetSpeed(double speed)
{
    _speed = std::clamp(speed, MinSpeed, MaxSpeed);
}

void ReplayPlayback::SetPaused(bool paused)
{
    _paused = paused;
    _owed = 0;
}

int ReplayPlayback::Advance(Engine::Ticks realTicks)
{
    if (_paused || _run->IsDone()) {
        return 0;
    }
    // At speed 2 the cap is one second of match time, however long the stall was.
    const double limit = MaxOwedSeconds * _speed * static_cast<double>(Engine::TicksPerSecond);
    _owed = std::min(_owed + static_cast<double>(realTicks) * _speed, limit);
    int played = 0;
    while (!_run->IsDone()) {
        const Engine::Ticks next = _run->NextFrameTicks();
        // What is left stays owed, so short real frames add up to the next recorded one.
        if (static_cast<double>(next) > _owed) {
            break;
        }
        _owed -= static_cast<double>(next);
        _run->StepFrame();
        ++played;
    }
    return played;
}

} // namespace App

#pragma once

#include <cmath>
#include <cstdint>

namespace Engine {

// Game time is counted in integer ticks so that frames, physics steps and waits add
// up exactly: 1/60 s, 1/50 s and 0.1 s are all whole numbers of ticks, and a wait
// scheduled from the previous wake time never drifts.
using Ticks = std::int64_t;

inline constexpr Ticks TicksPerSecond = 600'000;

inline Ticks SecondsToTicks(double seconds)
{
    return static_cast<Ticks>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
}

inline constexpr double TicksToSeconds(Ticks ticks)
{
    return static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
}

} // namespace Engine

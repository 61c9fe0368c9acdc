#pragma once

#include "engine/core/Time.h"

namespace Engine {

class World;

// What the main loop needs from the machine: input, the real time between frames,
// and somewhere to draw. The windowed platform uses SDL; the headless one draws
// nothing and advances a fixed frame as fast as the CPU allows.
class Platform {
public:
    virtual ~Platform() = default;

    // Feeds this frame's input into the world (and asks it to quit on close).
    virtual void PumpEvents(World& world) = 0;
    // Real ticks since the previous frame.
    virtual Ticks NextFrameDelta() = 0;
    virtual void Present(World& world) = 0;
};

struct RunLimits {
    // Stop once this much game time has passed; run until quit when absent.
    double seconds = -1.0;
};

// The main loop: events, the world frames of one real frame at the world's pace, present; until the world quits or the
// limit is reached. Returns the game seconds run.
double RunLoop(World& world, Platform& platform, RunLimits limits);

} // namespace Engine

#pragma once

#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace Engine {

class World;

// How many game frames the main loop runs for each real frame: 4 runs four whole
// frames each time, 0.5 one every second time. Every game frame is as long as the real
// frame it stands for, so the pace changes how soon things happen and never what
// happens (the clock's time scale, by stretching frames, can). 1 unless set.
class FramePace final : public System {
public:
    explicit FramePace(World& world)
        : System(world)
    {
    }

    static FramePace& Of(World& world);

    void Set(double framesPerFrame) { _pace = framesPerFrame < 0.0 ? 0.0 : framesPerFrame; }
    double Get() const { return _pace; }

    // The world frames owed for one real frame of `realDelta` ticks.
    void Frame(Ticks realDelta);

private:
    double _pace = 1.0;
    double _credit = 0.0;
};

} // namespace Engine

/*
 * Turns pace into whole world frames, carrying the fraction: at 1.5, one frame, then two.
 */
#include "engine/core/FramePace.h"

#include "engine/core/World.h"

namespace Engine {

FramePace& FramePace::Of(World& world)
{
    return world.GetSystem<FramePace>();
}

void FramePace::Frame(Ticks realDelta)
{
    _credit += _pace;
    while (_credit >= 1.0) {
        _credit -= 1.0;
        GetWorld().Frame(realDelta);
    }
}

} // namespace Engine

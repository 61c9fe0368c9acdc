/*
 * Runs frames until quit or the limit; both are tested between frames, so the result can exceed
 * the limit.
 */
#include "engine/platform/Platform.h"

#include "engine/core/FramePace.h"
#include "engine/core/World.h"

namespace Engine {

double RunLoop(World& world, Platform& platform, RunLimits limits)
{
    const double start = world.GetClock().Time();
    while (!world.IsQuitRequested()) {
        // A limit of zero returns before the first frame.
        if (limits.seconds >= 0.0 && world.GetClock().Time() - start >= limits.seconds) {
            break;
        }
        platform.PumpEvents(world);
        FramePace::Of(world).Frame(platform.NextFrameDelta());
        platform.Present(world);
    }
    return world.GetClock().Time() - start;
}

} // namespace Engine

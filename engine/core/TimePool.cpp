/*
 * Hands out one shared wait per length; std::map nodes never move, so returned references survive
 * later insertions.
 */
#include "engine/core/TimePool.h"

namespace Engine {

const WaitForSeconds& TimePool::WaitSeconds(double seconds)
{
    auto it = _waitSeconds.find(seconds);
    if (it == _waitSeconds.end()) {
        it = _waitSeconds.emplace(seconds, WaitForSeconds { SecondsToTicks(seconds < 0.0 ? 0.0 : seconds) }).first;
    }
    return it->second;
}

} // namespace Engine

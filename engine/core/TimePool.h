#pragma once

#include "engine/core/Routine.h"

#include <map>

namespace Engine {

// Cached wait objects, so a repeating routine allocates nothing after its first wait:
// one wait for the next physics step, and one wait object per distinct length.
class TimePool {
public:
    const WaitForSeconds& WaitSeconds(double seconds);
    const WaitForPhysicsStep& NextPhysicsStep() const { return _physicsStep; }

    std::size_t CachedCount() const { return _waitSeconds.size(); }

private:
    std::map<double, WaitForSeconds> _waitSeconds;
    WaitForPhysicsStep _physicsStep;
};

} // namespace Engine

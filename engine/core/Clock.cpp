#include "engine/core/Clock.h"

namespace Engine {

Ticks Clock::AdvanceFrame(Ticks realDelta)
{
    Ticks scaled = realDelta;
    if (_timeScale != 1.0) {
        // Keep the fraction of a tick that the scale leaves over, so a slowed clock
        // still adds up to the right total.
        const double exact = static_cast<double>(realDelta) * _timeScale + _scaledRemainder;
        scaled = static_cast<Ticks>(exact);
        _scaledRemainder = exact - static_cast<double>(scaled);
    }
    _now += scaled;
    _delta = scaled;
    ++_frameCount;
    return scaled;
}

void Clock::BeginPhysicsStep()
{
    _physicsNow += PhysicsStep;
    _inPhysicsStep = true;
}

} // namespace Engine

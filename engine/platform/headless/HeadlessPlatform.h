#pragma once

#include "engine/core/Clock.h"
#include "engine/platform/Platform.h"

namespace Engine {

// No window, no sound, no input: every frame is exactly 1/60 s of game time.
class HeadlessPlatform final : public Platform {
public:
    void PumpEvents(World&) override { }
    Ticks NextFrameDelta() override { return Clock::HeadlessFrame; }
    void Present(World&) override { }
};

} // namespace Engine

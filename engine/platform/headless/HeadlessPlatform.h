#pragma once

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QuitSignal.h"

namespace Engine {

// No window, no sound, no input: every frame is exactly 1/60 s of game time.
class HeadlessPlatform final : public Platform {
public:
    void PumpEvents(World& world) override
    {
        if (TakeQuitSignal()) {
            world.RequestQuit();
        }
    }
    Ticks NextFrameDelta() override { return Clock::HeadlessFrame; }
    void Present(World&) override { }
};

} // namespace Engine

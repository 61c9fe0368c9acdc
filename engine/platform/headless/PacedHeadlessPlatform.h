#pragma once

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QuitSignal.h"

#include <chrono>
#include <thread>

namespace Engine {

// Headless at the pace of the wall clock: each frame is 1/60 s of game time and
// waits until as much real time has passed, so timeouts of real I/O (a network
// request, a database) and the game-time waits that watch them mean the same thing.
class PacedHeadlessPlatform final : public Platform {
public:
    void PumpEvents(World& world) override
    {
        if (TakeQuitSignal()) {
            world.RequestQuit();
        }
    }
    Ticks NextFrameDelta() override
    {
        _next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(_next);
        return Clock::HeadlessFrame;
    }
    void Present(World&) override { }

private:
    std::chrono::steady_clock::time_point _next = std::chrono::steady_clock::now();
};

} // namespace Engine

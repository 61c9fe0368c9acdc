#pragma once

#include "engine/core/World.h"
#include "support/TempDir.h"

#include <memory>

namespace Testing {

// A fresh world with a fixed seed, a temporary user folder and the real data roots,
// already in a loaded empty scene, advanced by headless frames.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1);

    Engine::World& World() { return *_world; }
    Engine::World* operator->() { return _world.get(); }

    // Headless frames (1/60 s each).
    void Frames(int count);
    // Headless frames until the next physics step has run: a headless frame is shorter
    // than a step, so it holds one step at most.
    void PhysicsStep();
    // Headless frames until at least `seconds` more game time has passed.
    void RunFor(double seconds);
    double Time() const { return _world->GetClock().Time(); }

private:
    TempDir _userDir;
    std::unique_ptr<Engine::World> _world;
};

} // namespace Testing

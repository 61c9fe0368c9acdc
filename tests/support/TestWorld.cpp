/*
 * Builds a small engine world for a test and moves its time forward. The constructor registers and
 * loads an empty scene, so objects can be created at once; the other methods all advance by the
 * same headless frame.
 */
#include "support/TestWorld.h"

#include "engine/core/Scene.h"
#include "game/values/AppFolders.h"

namespace Testing {

TestWorld::TestWorld(std::uint64_t seed)
{
    Engine::WorldSettings settings;
    settings.userDataDir = _userDir.Path();
    settings.dataRoots = Values::AppFolders::DataRoots();
    settings.seed = seed;
    _world = std::make_unique<Engine::World>(std::move(settings));
    _world->GetScenes().Register(0, "test", [](Engine::World&, Engine::Scene&) {});
    _world->GetScenes().LoadScene(0);
    _world->FlushPending();
}

void TestWorld::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        _world->Frame(Engine::Clock::HeadlessFrame);
    }
}

void TestWorld::PhysicsStep()
{
    const Engine::Ticks before = _world->GetClock().PhysicsNow();
    // A frame may hold no physics step, so it watches the physics clock instead of counting
    // frames.
    while (_world->GetClock().PhysicsNow() == before) {
        Frames(1);
    }
}

void TestWorld::RunFor(double seconds)
{
    const Engine::Ticks end = _world->GetClock().Now() + Engine::SecondsToTicks(seconds);
    while (_world->GetClock().Now() < end) {
        _world->Frame(Engine::Clock::HeadlessFrame);
    }
}

} // namespace Testing

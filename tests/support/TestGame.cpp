#include "support/TestGame.h"

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/values/Scene.h"

namespace Testing {

App::GameOptions SeededOptions(std::uint64_t seed)
{
    App::GameOptions options;
    options.Seed = seed;
    return options;
}

TestGame::TestGame(App::GameOptions options)
{
    Build(std::move(options));
}

TestGame::~TestGame() = default;

void TestGame::Restart(App::GameOptions options)
{
    Build(std::move(options));
}

void TestGame::Build(App::GameOptions options)
{
    // One game at a time: the old one goes before the next is built.
    _game.reset();
    if (options.UserDir.empty()) {
        options.UserDir = _userDir.Path();
    }
    _game = std::make_unique<App::Game>(std::move(options));
    // An empty first scene: the login scene would start the services and their checks,
    // which only the tests of the start-up ask for.
    _game->GetWorld().GetScenes().Register(EmptySceneIndex, "test",
        [](Engine::World& world, Engine::Scene& scene) { world.CreateObject(scene.GetName()); });
    _game->Boot(EmptySceneIndex);
}

void TestGame::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        World().Frame(Engine::Clock::HeadlessFrame);
    }
}

void TestGame::RunFor(double seconds)
{
    const Engine::Ticks end = World().GetClock().Now() + Engine::SecondsToTicks(seconds);
    while (World().GetClock().Now() < end) {
        World().Frame(Engine::Clock::HeadlessFrame);
    }
}

} // namespace Testing

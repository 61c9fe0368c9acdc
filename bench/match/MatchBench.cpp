// One whole match of the scripted sensible player against the opponent, headless, from
// the battle scene's start to the result applied and saved: how many times faster
// than real time the road of a match runs.

#include "ScratchFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Presentation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/app/Game.h"
#include "game/app/ScriptedPlayer.h"
#include "game/battle/core/BattleManager.h"
#include "game/match/MatchRecord.h"
#include "game/values/Scene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

// Far beyond any match: the clock ends one at 240 s.
constexpr double MatchLimitSeconds = 400;

void ScriptedMatch(benchmark::State& state)
{
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        ScratchFolder folder("match");
        App::GameOptions options;
        options.Seed = seed++;
        options.UserDir = folder.Path();
        auto game = std::make_unique<App::Game>(std::move(options));
        game->Boot(Values::Scene::battleScene);
        Engine::World& world = game->GetWorld();
        world.GetSystem<Engine::Presentation>().SetShown(false);
        world.CreateObject("ScriptedPlayer").AddComponent<App::ScriptedPlayer>();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const double begin = world.GetClock().Time();
        while (
            !Game::Match::MatchRecord::Of(world).HasResult() && world.GetClock().Time() - begin < MatchLimitSeconds) {
            world.Frame(Engine::Clock::HeadlessFrame);
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += world.GetClock().Time() - begin;

        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["real_time_factor"] = gameSeconds / wallSeconds;
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
}

BENCHMARK(ScriptedMatch)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();

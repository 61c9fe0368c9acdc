// One drawn battle frame at 1280 x 720 on the software renderer (offscreen): the lane's
// background, both Kings, the summon row and 40 heroes drawn in parts (20 a side, a
// fallen one replaced each frame, as summons come one at a time), with their bars,
// effects and floating numbers. Reports the median and 95th-percentile frame time
// (update and draw) and what was drawn.

#include "engine/core/World.h"
#include "engine/platform/sdl/OffscreenCapture.h"
#include "game/app/BattleSandbox.h"
#include "game/app/Game.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/HeroSpawner.h"
#include "game/battle/units/CharacterHolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {

constexpr int HeroesASide = 20;

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// Brings each side up to HeroesASide, at most `most` heroes a side, every kind in turn.
void FillLane(Engine::World& world, int& identifier, int& kind, int most = HeroesASide)
{
    auto* manager = Game::Battle::BattleManager::Instance(world);
    auto& holder = Game::Battle::CharacterHolder::Instance(world);
    for (bool isMine : { true, false }) {
        const int have = holder.GetCount(isMine);
        for (int n = have; n < HeroesASide && n < have + most; ++n) {
            kind = kind % 20 + 1;
            Game::Battle::HeroSpawner::Spawn(world, isMine, ++identifier, kind, 1 + kind % 3, 10,
                isMine ? manager->mineParent : manager->enemyParent);
        }
    }
}

void BattleFrame(benchmark::State& state)
{
    App::GameOptions options;
    options.UserDir = std::filesystem::temp_directory_path() / "veltrana-bench-draw-battle";
    App::Game game(std::move(options));
    game.Boot(App::BattleSandboxSceneIndex);
    Engine::World& world = game.GetWorld();
    Engine::OffscreenCapture capture(1280, 720);
    int identifier = 100000;
    int kind = 0;
    // Let the match start, then fill the lane and let the heroes meet.
    for (int i = 0; i < 120; ++i) {
        if (i == 10) {
            FillLane(world, identifier, kind);
        }
        world.Frame(Engine::Clock::HeadlessFrame);
        capture.Render(world);
    }

    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FillLane(world, identifier, kind, 1);
        world.Frame(Engine::Clock::HeadlessFrame);
        const Engine::DrawStats stats = capture.Render(world);
        benchmark::DoNotOptimize(stats);
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p95_ms"] = Percentile(frameMs, 0.95);
    const Engine::DrawStats stats = capture.Render(world);
    state.counters["sprites"] = stats.sprites;
    auto& holder = Game::Battle::CharacterHolder::Instance(world);
    state.counters["heroes"] = holder.GetCount(true) + holder.GetCount(false);
}

} // namespace

BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

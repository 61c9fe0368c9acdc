// 10,000 objects each running one routine that waits 0.1 s in a loop, advanced
// through 10 simulated minutes of headless frames.

#include "PeakMemory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Measures what it costs to resume many sleeping coroutines. Every component's endless routine
// counts its own wake-ups, and each iteration builds a fresh world and starts the routines with
// the timer paused. It then runs frames until the simulated time is reached and sums the counts
// for the rate counters.
class Ticker : public Engine::Component {
public:
    std::int64_t wakes = 0;

    Engine::Routine Loop()
    {
        for (;;) {
            co_await Wait(0.1);
            ++wakes;
        }
    }
};

void TenThousandRoutinesForTenMinutes(benchmark::State& state)
{
    constexpr int Objects = 10'000;
    constexpr double SimulatedSeconds = 600.0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::WorldSettings settings;
        settings.userDataDir = std::filesystem::temp_directory_path() / "veltrana-bench";
        Engine::World world(settings);
        world.GetScenes().Register(0, "bench", [](Engine::World&, Engine::Scene&) {});
        world.GetScenes().LoadScene(0);
        world.FlushPending();
        std::vector<Ticker*> tickers;
        for (int i = 0; i < Objects; ++i) {
            auto& ticker = world.CreateObject("T").AddComponent<Ticker>();
            ticker.StartRoutine(ticker.Loop());
            tickers.push_back(&ticker);
        }
        state.ResumeTiming();

        // This is an absolute time on the world's clock, so each iteration needs a new world: on a
        // reused one the clock would already be past it and the loop would not run.
        const Engine::Ticks end = Engine::SecondsToTicks(SimulatedSeconds);
        while (world.GetClock().Now() < end) {
            world.Frame(Engine::Clock::HeadlessFrame);
        }

        state.PauseTiming();
        std::int64_t wakes = 0;
        for (auto* t : tickers) {
            wakes += t->wakes;
        }
        state.counters["resumes"] = static_cast<double>(wakes);
        state.ResumeTiming();
    }
    state.counters["sim_seconds_per_wall_second"]
        = benchmark::Counter(SimulatedSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // `resumes` holds the last iteration's sum alone, as each iteration overwrites it. Multiplying
    // by the iteration count gives the run's total because every iteration repeats the same
    // set-up.
    state.counters["resumes_per_second"] = benchmark::Counter(
        state.counters["resumes"] * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = static_cast<double>(Bench::PeakResidentBytes()) / (1024.0 * 1024.0);
}

// UseRealTime makes the rate counters divide by wall time instead of CPU time.
BENCHMARK(TenThousandRoutinesForTenMinutes)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

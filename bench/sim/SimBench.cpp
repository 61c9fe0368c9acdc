// The balance simulator's throughput: whole scripted matches against the opponent,
// each in a game of its own on worker processes, as veltrana-sim runs them. On one
// worker and on one per core; all cores should give at least 0.8 x cores x the
// one-worker rate.

#include "MatchRun.h"
#include "WorkerPool.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace {

// Matches per worker and round: enough that forking the workers costs little.
constexpr int MatchesPerWorker = 4;

void SimMatches(benchmark::State& state)
{
    const int workers = static_cast<int>(state.range(0));
    const int matches = workers * MatchesPerWorker;
    std::uint64_t round = 0;
    for (auto _ : state) {
        const std::uint64_t seed = ++round;
        const auto lines = Sim::RunInWorkers(
            matches, workers,
            [seed](int index) {
                Sim::MatchSetup setup;
                setup.Seed = Sim::MatchSeed(seed, index);
                setup.AILevel = 1 + index % 10;
                const auto scratch
                    = std::filesystem::temp_directory_path() / ("veltrana-bench-sim-" + std::to_string(getpid()));
                return Sim::RunMatch(setup, scratch).ToLine();
            },
            false);
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * matches);
    state.counters["workers"] = workers;
}

const int Cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

BENCHMARK(SimMatches)->Arg(1)->Arg(Cores)->UseRealTime()->Unit(benchmark::kSecond)->Repetitions(5);

} // namespace

BENCHMARK_MAIN();

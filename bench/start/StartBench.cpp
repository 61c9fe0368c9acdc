// Cold start in a window: from making the game to the first frame of its first
// interactive scene presented, for a returning player (the user folder holds what an
// earlier start left). Each start runs in a fresh child process, so nothing loaded by
// one start helps the next; the child then plays two seconds of frames and reports the
// peak resident memory. Needs a display (Xvfb will do). Reports the median start time
// with its spread and the largest peak memory.

#include "PeakMemory.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/app/Game.h"
#include "game/values/Scene.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int Starts = 9;
constexpr int FramesAfterStart = 120;

struct StartFigures {
    double StartMs = 0;
    double PeakMegabytes = 0;
};

StartFigures StartOnce(const std::filesystem::path& userDir)
{
    const auto begin = std::chrono::steady_clock::now();
    App::GameOptions options;
    options.UserDir = userDir;
    options.Windowed = true;
    App::Game game(std::move(options));
    game.Boot(Values::Scene::loginScene);
    Engine::World& world = game.GetWorld();
    Engine::Platform& platform = game.GetPlatform();
    platform.PumpEvents(world);
    world.Frame(platform.NextFrameDelta());
    platform.Present(world);
    StartFigures figures;
    figures.StartMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    for (int i = 0; i < FramesAfterStart; ++i) {
        platform.PumpEvents(world);
        world.Frame(platform.NextFrameDelta());
        platform.Present(world);
    }
    figures.PeakMegabytes = static_cast<double>(Bench::PeakResidentBytes()) / (1024.0 * 1024.0);
    return figures;
}

// Runs one start in a child process and reads its figures back.
bool StartInChild(const std::filesystem::path& userDir, StartFigures& figures)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const StartFigures measured = StartOnce(userDir);
        const ssize_t written = write(fds[1], &measured, sizeof measured);
        _exit(written == sizeof measured ? 0 : 1);
    }
    close(fds[1]);
    const ssize_t got = read(fds[0], &figures, sizeof figures);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got == sizeof figures && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ColdStart(benchmark::State& state)
{
    const std::filesystem::path userDir
        = std::filesystem::temp_directory_path() / ("veltrana-bench-start-" + std::to_string(getpid()));
    std::vector<double> startMs;
    double peakMegabytes = 0;
    for (auto _ : state) {
        StartFigures first;
        // The first start makes the player; the measured ones return to it.
        if (!StartInChild(userDir, first)) {
            state.SkipWithError("the first start failed");
            break;
        }
        for (int i = 0; i < Starts; ++i) {
            StartFigures figures;
            if (!StartInChild(userDir, figures)) {
                state.SkipWithError("a start failed");
                break;
            }
            startMs.push_back(figures.StartMs);
            peakMegabytes = std::max(peakMegabytes, figures.PeakMegabytes);
        }
    }
    std::filesystem::remove_all(userDir);
    if (startMs.empty()) {
        return;
    }
    std::sort(startMs.begin(), startMs.end());
    state.counters["start_median_ms"] = startMs[startMs.size() / 2];
    state.counters["start_min_ms"] = startMs.front();
    state.counters["start_max_ms"] = startMs.back();
    state.counters["peak_memory_mb"] = peakMegabytes;
}

BENCHMARK(ColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

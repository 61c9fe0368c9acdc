// Cold start in a window, for a returning player who is past the tutorial (the user
// folder holds what an earlier start left). Each start runs in a fresh child process,
// so nothing loaded by one start helps the next. Two figures per start: from making the
// game to the first frame of its first scene presented (the login screen), and to the
// first frame presented with the lobby up, which takes input from then on. The child
// then plays two seconds of lobby frames and reports the peak resident memory. Needs a
// display (Xvfb will do). Reports the medians with their spread and the largest peak.

#include "PeakMemory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/app/Game.h"
#include "game/online/GuestLoginButton.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/values/Scene.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int Starts = 9;
constexpr int FramesAfterLobby = 120;
// A start that has no lobby after this many frames failed.
constexpr int MostFramesToLobby = 600;

// Each figure counts from the start of making the game.
struct StartFigures {
    double GameMadeMs = 0;
    double BootedMs = 0;
    double FirstFrameMs = 0;
    double LobbyMs = 0;
    int FramesToLobby = 0;
    double PeakMegabytes = 0;
};

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - begin).count();
}

void PresentFrame(App::Game& game)
{
    Engine::World& world = game.GetWorld();
    Engine::Platform& platform = game.GetPlatform();
    platform.PumpEvents(world);
    world.Frame(platform.NextFrameDelta());
    platform.Present(world);
}

bool LobbyIsUp(Engine::World& world)
{
    return world.GetScenes().GetActiveSceneIndex() == Values::Scene::mainScene
        && Screens::LobbyView::Find(world) != nullptr;
}

// Returns false when the lobby never came up.
bool StartOnce(const std::filesystem::path& userDir, StartFigures& figures)
{
    const auto begin = SteadyClock::now();
    App::GameOptions options;
    options.UserDir = userDir;
    options.Windowed = true;
    App::Game game(std::move(options));
    figures.GameMadeMs = MillisecondsSince(begin);
    game.Boot(Values::Scene::loginScene);
    figures.BootedMs = MillisecondsSince(begin);
    PresentFrame(game);
    figures.FirstFrameMs = MillisecondsSince(begin);
    figures.FramesToLobby = 1;
    for (; !LobbyIsUp(game.GetWorld()); ++figures.FramesToLobby) {
        if (figures.FramesToLobby == MostFramesToLobby) {
            return false;
        }
        PresentFrame(game);
    }
    figures.LobbyMs = MillisecondsSince(begin);
    for (int i = 0; i < FramesAfterLobby; ++i) {
        PresentFrame(game);
    }
    figures.PeakMegabytes = static_cast<double>(Bench::PeakResidentBytes()) / (1024.0 * 1024.0);
    return true;
}

// The first start of a new player: guest play, up to the lobby; the tutorial is then
// marked done and saved, so the measured starts are those of a player who has played
// before.
bool MakeReturningPlayer(const std::filesystem::path& userDir)
{
    App::GameOptions options;
    options.UserDir = userDir;
    options.Windowed = true;
    App::Game game(std::move(options));
    game.Boot(Values::Scene::loginScene);
    PresentFrame(game);
    Engine::GameObject* login = game.GetWorld().Find(game.GetWorld().GetActiveScene()->GetName());
    auto* guest = login == nullptr ? nullptr : login->GetComponentInChildren<Services::GuestLoginButton>(true);
    if (guest == nullptr) {
        return false;
    }
    guest->OnButtonClicked();
    for (int frame = 0; !LobbyIsUp(game.GetWorld()); ++frame) {
        if (frame == MostFramesToLobby) {
            return false;
        }
        PresentFrame(game);
    }
    Save::UserDB::Record().TutorialDone();
    bool saved = false;
    Save::SaveRepository::Instance().SetSaveDoneAction([&saved] { saved = true; });
    if (!Save::SaveRepository::Instance().SaveImmediate(true)) {
        return false;
    }
    for (int frame = 0; !saved && frame < MostFramesToLobby; ++frame) {
        PresentFrame(game);
    }
    return saved;
}

// Runs `run` in a child process and reads its figures back.
template <typename Run> bool InChild(Run run, StartFigures& figures)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        StartFigures measured;
        const bool ran = run(measured);
        const ssize_t written = write(fds[1], &measured, sizeof measured);
        _exit(ran && written == sizeof measured ? 0 : 1);
    }
    close(fds[1]);
    const ssize_t got = read(fds[0], &figures, sizeof figures);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got == sizeof figures && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Spread(benchmark::State& state, const char* name, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::string prefix(name);
    state.counters[prefix + "_median_ms"] = values[values.size() / 2];
    state.counters[prefix + "_min_ms"] = values.front();
    state.counters[prefix + "_max_ms"] = values.back();
}

void ColdStart(benchmark::State& state)
{
    const std::filesystem::path userDir
        = std::filesystem::temp_directory_path() / ("veltrana-bench-start-" + std::to_string(getpid()));
    std::vector<StartFigures> starts;
    for (auto _ : state) {
        StartFigures unused;
        if (!InChild([&userDir](StartFigures&) { return MakeReturningPlayer(userDir); }, unused)) {
            state.SkipWithError("the first start failed");
            break;
        }
        for (int i = 0; i < Starts; ++i) {
            StartFigures figures;
            if (!InChild([&userDir](StartFigures& measured) { return StartOnce(userDir, measured); }, figures)) {
                state.SkipWithError("a start failed");
                break;
            }
            starts.push_back(figures);
        }
    }
    std::filesystem::remove_all(userDir);
    if (starts.empty()) {
        return;
    }
    const auto each = [&starts](auto figure) {
        std::vector<double> values;
        for (const StartFigures& start : starts) {
            values.push_back(static_cast<double>(figure(start)));
        }
        return values;
    };
    Spread(state, "start", each([](const StartFigures& s) { return s.FirstFrameMs; }));
    Spread(state, "lobby", each([](const StartFigures& s) { return s.LobbyMs; }));
    // Where the time goes, as medians: making the game, building the login scene, the
    // first frame; the frames until the lobby is up.
    state.counters["game_made_ms"] = Median(each([](const StartFigures& s) { return s.GameMadeMs; }));
    state.counters["booted_ms"] = Median(each([](const StartFigures& s) { return s.BootedMs; }));
    state.counters["frames_to_lobby"] = Median(each([](const StartFigures& s) { return s.FramesToLobby; }));
    const std::vector<double> peaks = each([](const StartFigures& s) { return s.PeakMegabytes; });
    state.counters["peak_memory_mb"] = *std::max_element(peaks.begin(), peaks.end());
}

BENCHMARK(ColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

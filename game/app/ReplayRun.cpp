/*
 * Builds a private game from a recorded player and steps the recorded frames through it. The
 * constructor's order matters: the save goes in first, then the listeners, then the driver is
 * prepared, the scene is built and the driver is started. Position, end and mismatch are asked of
 * the world's driver on each call, so the run keeps no copy of them.
 */
#include "game/app/ReplayRun.h"

#include "engine/core/World.h"
#include "game/app/GameOptions.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/match/practice/PracticeArena.h"
#include "game/replay/PlayerSnapshot.h"
#include "game/replay/ReplayDriver.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveRepository.h"
#include "game/values/PlayerPrefKey.h"
#include "game/values/Scene.h"

#include <unistd.h>

#include <atomic>

namespace App {

namespace {

std::filesystem::path ScratchFolder()
{
    // The process id keeps processes apart and the counter keeps runs in one process apart, so no
    // two live runs share a folder.
    static std::atomic<int> runs { 0 };
    return std::filesystem::temp_directory_path()
        / ("veltrana-replay-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
}

} // namespace

// The replay is kept by reference, so it must outlive the run.
ReplayRun::ReplayRun(const ::Game::Replay::Replay& replay, std::vector<std::filesystem::path> dataRoots,
    const LogMaker& makeLog, int language)
    : _replay(replay)
    , _scratch(ScratchFolder())
{
    // A folder left by an earlier process with the same id would otherwise bring its old files
    // into this game.
    std::filesystem::remove_all(_scratch);
    std::filesystem::create_directories(_scratch);
    GameOptions options;
    options.UserDir = _scratch;
    options.DataRoots = std::move(dataRoots);
    _game = std::make_unique<App::Game>(std::move(options));
    Engine::World& world = _game->GetWorld();
    // The watcher's language: no rule reads it.
    world.GetPreferences().SetInt(Values::PlayerPrefKey::language, language);
    ::Game::Replay::PlayerSnapshot::Install(replay.Player, _game->GetPlayerState().GetSaveRepository().FilePath());

    // Made and attached before the scene is built, so events raised while building it are counted
    // too.
    _stats = std::make_unique<::Game::Replay::MatchStats>(world, replay.StartTicks);
    auto& events = world.GetSystem<::Game::Battle::BattleEvents>();
    if (makeLog) {
        _log = makeLog(world.GetClock());
        events.Attach(_log.get());
    }
    events.Watch(*_stats);
    // The handler holds a bare pointer to the stats; the destructor drops the game first, so the
    // pointer lasts as long as the world that may call it.
    world.GetSystem<::Game::Battle::PlayerPresses>().Pressed.Add([stats = _stats.get()](
                                                                     const ::Game::Battle::PlayerPress& press) {
        using ::Game::Battle::PressKind;
        if (press.Kind == PressKind::GiveUp || press.Kind == PressKind::Quit || press.Kind == PressKind::Keep
            || press.Kind == PressKind::PracticeRestart || press.Kind == PressKind::PracticeGiveUp) {
            stats->Pressed(std::string("the player presses ") + std::string(::Game::Replay::PressKindName(press.Kind)));
        }
    });

    auto& driver = ::Game::Replay::ReplayDriver::Of(world);
    driver.Prepare(replay);
    if (replay.Practice) {
        // The arena over the recorded player as it stands: its restarts then play as they did.
        _game->GetPlayerState().GetSaveRepository().SetGuestData();
        ::Game::Match::PracticeArena::Of(world).Start(::Game::Match::PracticeArena::FromPlayer());
        world.FlushPending();
    } else {
        _game->Boot(Values::Scene::battleScene);
    }
    driver.Start();
}

ReplayRun::~ReplayRun()
{
    // The world's teardown may still tell its sinks.
    _game.reset();
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_scratch, ignored);
}

bool ReplayRun::StepFrame()
{
    const bool stepped = ::Game::Replay::ReplayDriver::Of(_game->GetWorld()).StepFrame();
    _stats->AfterFrame();
    return stepped;
}

void ReplayRun::RunTo(double seconds)
{
    // Stops on the first frame boundary at or after `seconds`. A time already passed runs nothing:
    // a run can't go back.
    while (!IsDone() && Seconds() < seconds) {
        StepFrame();
    }
}

void ReplayRun::RunToEnd()
{
    while (StepFrame()) { }
}

double ReplayRun::Seconds() const
{
    return ::Game::Replay::ReplayDriver::Of(_game->GetWorld()).Seconds();
}

Engine::Ticks ReplayRun::NextFrameTicks() const
{
    const auto frame = static_cast<std::size_t>(::Game::Replay::ReplayDriver::Of(_game->GetWorld()).FramesPlayed());
    // Frames are indexed by how many have played: after three, Frames[3] is next. Past the last
    // one the answer is 0.
    return frame < _replay.Frames.size() ? _replay.Frames[frame] : 0;
}

bool ReplayRun::IsDone() const
{
    return ::Game::Replay::ReplayDriver::Of(_game->GetWorld()).IsDone();
}

const std::string& ReplayRun::Mismatch() const
{
    return ::Game::Replay::ReplayDriver::Of(_game->GetWorld()).Mismatch();
}

} // namespace App

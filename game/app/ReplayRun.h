#pragma once

#include "game/app/Game.h"
#include "game/replay/MatchStats.h"
#include "game/replay/Replay.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Clock;
}

namespace Game::Battle {
class IBattleEvents;
}

namespace App {

// One replay played in a game of its own, over a scratch user folder that holds the
// recorded player (removed again when the run ends): the battle scene built as it was,
// then the recorded frames on demand, summed up in the match's stats as they run.
class ReplayRun {
public:
    // A sink for every battle event of the run, made over the run's clock.
    using LogMaker = std::function<std::unique_ptr<::Game::Battle::IBattleEvents>(const Engine::Clock&)>;

    // Headless (a viewer draws its world) over the resource folders `dataRoots` (the
    // build's own data when empty), its texts in `language` (the "Language" preference's
    // value).
    explicit ReplayRun(const ::Game::Replay::Replay& replay, std::vector<std::filesystem::path> dataRoots = {},
        const LogMaker& makeLog = nullptr, int language = 0);
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;
    ~ReplayRun();

    App::Game& GetGame() { return *_game; }
    const ::Game::Replay::MatchStats& Stats() const { return *_stats; }
    // The sink LogMaker made, or null.
    ::Game::Battle::IBattleEvents* Log() const { return _log.get(); }

    // Runs the next recorded frame; false when none is left or the match went otherwise.
    bool StepFrame();
    // Runs frames until `seconds` of battle time have passed, or to the end.
    void RunTo(double seconds);
    void RunToEnd();
    double Seconds() const;
    // Game ticks of the frame StepFrame runs next.
    Engine::Ticks NextFrameTicks() const;
    bool IsDone() const;
    // Empty while the match is the recorded one.
    const std::string& Mismatch() const;

private:
    const ::Game::Replay::Replay& _replay;
    std::filesystem::path _scratch;
    std::unique_ptr<App::Game> _game;
    std::unique_ptr<::Game::Replay::MatchStats> _stats;
    std::unique_ptr<::Game::Battle::IBattleEvents> _log;
};

} // namespace App

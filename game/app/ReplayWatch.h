#pragma once

#include "game/app/ReplayControls.h"
#include "game/app/ReplayPlayback.h"
#include "game/app/ReplayRun.h"
#include "game/app/ReplaySummary.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayTimeline.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Platform;
}

namespace App {

// One replay watched on a platform's screen: the whole match is first played unseen
// to check that the game's rules still make it (and to learn its timeline), then it
// plays frame by frame under the on-screen controls and the keys (space pauses, left
// and right seek ten seconds, up and down change the speed, the back key ends the
// watch), and its summary shows when it ends. A seek back plays the match again from
// its start, unseen. The replay runs in games of its own, one at a time, so nothing
// of the watcher's own game can change.
class ReplayWatch {
public:
    struct Settings {
        // The resource folders; the build's own data when empty.
        std::vector<std::filesystem::path> DataRoots;
        // The "Language" preference's value for the replay's texts.
        int Language = 0;
        double Speed = 1.0;
        // Battle seconds to play unseen before the first frame is shown.
        double From = 0.0;
        // A sink for the battle events of every run, for tests; may be empty.
        ReplayRun::LogMaker MakeLog;
    };

    // `replay` must outlive the watch.
    ReplayWatch(const ::Game::Replay::Replay& replay, Settings settings);
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;
    ~ReplayWatch();

    // Empty when the replay plays as it was recorded; otherwise why it is refused (and
    // nothing is watched).
    const std::string& Refusal() const { return _refusal; }

    // One real frame on `platform`: its input steers the watch (none of it reaches the
    // match), then the match plays as far as the speed asks and is drawn. False once
    // the watch is over: ended by the watcher, or a quit was asked for.
    bool Frame(Engine::Platform& platform);
    bool QuitAsked() const { return _quit; }

    // Plays on to `seconds`, or from the start again to them when they lie behind.
    void SeekTo(double seconds);

    ReplayRun& Run() { return *_run; }
    ReplayPlayback& Playback() { return *_playback; }
    const ReplaySummary& Summary() const { return *_summary; }
    const std::vector<::Game::Replay::TimelineMark>& Marks() const { return _marks; }

    // Draws the state as it stands (the summary too once the match is over), for a
    // picture of the watch without a window.
    void Lay();

private:
    void MakeRun();
    // Reads this frame's keys and presses; false when they end the watch.
    bool Steer();

    const ::Game::Replay::Replay& _replay;
    Settings _settings;
    std::string _refusal;
    std::vector<::Game::Replay::TimelineMark> _marks;
    std::unique_ptr<ReplayRun> _run;
    std::unique_ptr<ReplayControls> _controls;
    std::unique_ptr<ReplaySummary> _summary;
    std::unique_ptr<ReplayPlayback> _playback;
    std::optional<double> _dragged;
    bool _ended = false;
    bool _quit = false;
};

} // namespace App

/*
 * Shows one replay interactively. The match is played once unseen to check it and gather the
 * timeline's marks, then again in the run that is shown. Each Frame pumps events, steers, advances
 * the playback, lays out the controls and presents. Runs only go forward, so seeking back builds a
 * new run, and with it new controls and a new summary, since both live in the run's world.
 */
#include "game/app/ReplayWatch.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace App {

namespace {

constexpr double SeekSeconds = 10.0;

} // namespace

ReplayWatch::ReplayWatch(const ::Game::Replay::Replay& replay, Settings settings)
    : _replay(replay)
    , _settings(std::move(settings))
{
    {
        // The inner scope ends this game before MakeRun builds the next, so its verdict and marks
        // are taken out first.
        ReplayRun check(_replay, _settings.DataRoots, nullptr, _settings.Language);
        check.RunToEnd();
        _refusal = check.Mismatch();
        _marks = ::Game::Replay::TimelineMark::Of(_replay, check.Stats());
    }
    // When refused, the run, controls and playback stay null; Frame, SeekTo and Lay test the run
    // for that.
    if (!_refusal.empty()) {
        return;
    }
    MakeRun();
    _playback = std::make_unique<ReplayPlayback>(*_run, _settings.Speed);
    _run->RunTo(_settings.From);
}

ReplayWatch::~ReplayWatch()
{
    // The controls live in the run's world: they go first.
    _summary.reset();
    _controls.reset();
}

void ReplayWatch::MakeRun()
{
    // One game at a time: the old run goes before the new one is built.
    _summary.reset();
    _controls.reset();
    _run.reset();
    _run = std::make_unique<ReplayRun>(_replay, _settings.DataRoots, _settings.MakeLog, _settings.Language);
    Engine::World& world = _run->GetGame().GetWorld();
    _controls = std::make_unique<ReplayControls>(world, _marks);
    _summary = std::make_unique<ReplaySummary>(world);
    // Null for the first run, as the constructor makes the playback from it just afterwards. Later
    // runs keep the speed and pause, and only the owed time is dropped.
    if (_playback) {
        _playback->SetRun(*_run);
    }
}

void ReplayWatch::SeekTo(double seconds)
{
    if (_run == nullptr) {
        return;
    }
    seconds = std::max(0.0, seconds);
    // At 90 seconds, a seek to 100 plays 10 more seconds, while a seek to 80 rebuilds the game and
    // plays 80 from the start.
    if (seconds < _run->Seconds()) {
        MakeRun();
    }
    _run->RunTo(seconds);
    if (!_run->IsDone()) {
        _summary->Hide();
    }
}

bool ReplayWatch::Steer()
{
    Engine::Input& input = _run->GetGame().GetWorld().GetInput();
    if (input.GetKeyDown(Engine::Key::Back)) {
        return false;
    }
    // Only noted while the input is read, and carried out at the end.
    std::optional<double> seek;
    if (input.GetKeyDown(Engine::Key::Space)) {
        _playback->SetPaused(!_playback->IsPaused());
    }
    if (input.GetKeyDown(Engine::Key::Up)) {
        // SetSpeed clamps, so doubling from 8 stays at 8.
        _playback->SetSpeed(_playback->Speed() * 2);
    }
    if (input.GetKeyDown(Engine::Key::Down)) {
        _playback->SetSpeed(_playback->Speed() / 2);
    }
    if (input.GetKeyDown(Engine::Key::Right)) {
        seek = _run->Seconds() + SeekSeconds;
    }
    if (input.GetKeyDown(Engine::Key::Left)) {
        seek = _run->Seconds() - SeekSeconds;
    }
    const double length = _replay.Seconds();
    if (input.WasPointerPressed()) {
        const Engine::Vec2 at = input.GetPointer();
        // The summary is asked first, and while it is shown the controls below take no presses.
        if (const auto press = _summary->PressAt(at)) {
            if (*press == ReplaySummary::Press::Back) {
                return false;
            }
            seek = 0.0;
            // A paused playback would otherwise stand still at the start.
            _playback->SetPaused(false);
        } else if (const auto control = _summary->IsShown() ? std::nullopt : _controls->PressAt(at)) {
            switch (control->What) {
            case ReplayControls::Press::Kind::PlayPause:
                _playback->SetPaused(!_playback->IsPaused());
                break;
            case ReplayControls::Press::Kind::Speed:
                _playback->SetSpeed(ReplayControls::Speeds[static_cast<std::size_t>(control->Speed)]);
                break;
            case ReplayControls::Press::Kind::Seek:
                // A press only starts the drag; the seek comes from the release below.
                _dragged = control->Fraction;
                break;
            }
        }
    }
    if (_dragged) {
        // The knob follows the pointer; the match moves once it is let go.
        if (const auto fraction = _controls->FractionAt(input.GetPointer().x)) {
            _dragged = *fraction;
        }
        if (!input.IsPointerHeld()) {
            // Let go at 0.25 of a 200-second match, it seeks to 50 seconds. This replaces an arrow
            // key's seek from the same frame.
            seek = *_dragged * length;
            _dragged.reset();
        }
    }
    // Nothing the watcher does reaches the match.
    input.BeginFrame();
    // Must come last: a seek back destroys the world that `input` refers into.
    if (seek) {
        SeekTo(*seek);
    }
    return true;
}

bool ReplayWatch::Frame(Engine::Platform& platform)
{
    if (_run == nullptr || _ended) {
        return false;
    }
    platform.PumpEvents(_run->GetGame().GetWorld());
    if (_run->GetGame().GetWorld().IsQuitRequested()) {
        // Set only when the window is closed; leaving by the back key or button sets just
        // `_ended`.
        _quit = true;
        _ended = true;
        return false;
    }
    if (!Steer()) {
        _ended = true;
        return false;
    }
    // After steering, so a new speed or pause already counts for this frame.
    _playback->Advance(platform.NextFrameDelta());
    Lay();
    platform.Present(_run->GetGame().GetWorld());
    return true;
}

void ReplayWatch::Lay()
{
    if (_run == nullptr) {
        return;
    }
    if (_run->IsDone() && !_summary->IsShown()) {
        _summary->Show(_replay, _run->Stats());
    }
    const double length = _replay.Seconds();
    // During a drag the knob's time is shown, though the match itself hasn't moved there.
    _controls->Show(_dragged ? *_dragged * length : _run->Seconds(), length, _playback->Speed(), _playback->IsPaused(),
        _run->IsDone());
}

} // namespace App

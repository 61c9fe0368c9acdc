/*
 * Drives one tween through its life. The owning system calls Advance each frame; it adds up time,
 * waits out the delay, has Begin read the start values once and then writes through Apply until
 * Finish. Kill, Complete and Restart change the same state from outside. The state is set before a
 * callback runs, so the callback may itself kill or restart the tween.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Clock.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Engine {

Tween::Tween(const Object& target, double duration)
    : _target(&target)
    , _duration(std::max<Ticks>(0, SecondsToTicks(duration)))
{
}

Tween& Tween::SetEase(Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds)
{
    _delay = std::max<Ticks>(0, SecondsToTicks(seconds));
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    // A negative count such as -5 is stored as -1 (endless), and 0 becomes 1.
    _loops = count < 0 ? -1 : std::max(1, count);
    _loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    _relative = relative;
    return *this;
}

Tween& Tween::From()
{
    _from = true;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action)
{
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action)
{
    _onKill = std::move(action);
    return *this;
}

bool Tween::IsActive() const
{
    return _state != State::Killed && TargetAlive();
}

bool Tween::IsPlaying() const
{
    return IsActive() && _state != State::Complete;
}

void Tween::EnsureBegun()
{
    if (!_begun) {
        Begin();
        _begun = true;
    }
}

void Tween::ApplyAt(Ticks intoPasses)
{
    const Ticks pass = intoPasses / _duration;
    const float raw = static_cast<float>(intoPasses % _duration) / static_cast<float>(_duration);
    // With a duration of 100 ticks, 130 is pass 1 at 0.3. Yoyo turns that to 0.7 before easing, so
    // the way back retraces the same curve.
    const bool backward = _loopType == LoopType::Yoyo && pass % 2 == 1;
    Apply(Evaluate(_ease, backward ? 1.0f - raw : raw));
}

void Tween::Advance(Ticks now)
{
    const Ticks delta = now - _seenAt;
    _seenAt = now;
    if (IsRemovable() || _state == State::Complete) {
        return;
    }
    _elapsed += delta;
    if (_elapsed < _delay) {
        return;
    }
    EnsureBegun();
    const Ticks into = _elapsed - _delay;
    // A zero duration has to finish here, because ApplyAt divides by it. Endless loops (-1) fail
    // the second test and keep going.
    if (_duration == 0 || (_loops > 0 && into >= _duration * _loops)) {
        Finish();
    } else {
        ApplyAt(into);
    }
}

void Tween::Finish()
{
    // Two yo-yo passes end at the start, three at the goal.
    const bool endsBackward = _loopType == LoopType::Yoyo && _loops > 0 && _loops % 2 == 0;
    Apply(endsBackward ? 0.0f : 1.0f);
    _elapsed = _delay + _duration * std::max(1, _loops);
    _state = State::Complete;
    if (_onComplete) {
        // A copy: the action may replace this tween's actions or restart it.
        const auto action = _onComplete;
        action();
    }
    // The action may have restarted the tween or destroyed its target, and then it must not be
    // killed.
    if (_state == State::Complete && _autoKill && TargetAlive()) {
        Kill();
    }
}

void Tween::Kill(bool complete)
{
    if (!IsActive()) {
        return;
    }
    if (complete && _state != State::Complete) {
        Complete();
        // With auto-kill on, Finish has already run on-kill; going on would run it twice.
        if (!IsActive()) {
            return;
        }
    }
    _state = State::Killed;
    if (_onKill) {
        const auto action = _onKill;
        action();
    }
}

void Tween::Complete()
{
    if (!IsActive() || _state == State::Complete) {
        return;
    }
    EnsureBegun();
    Finish();
}

void Tween::Restart()
{
    if (!IsActive()) {
        return;
    }
    _elapsed = 0;
    // Without this, the time since the last update, such as a long wait while parked, would count
    // as elapsed.
    _seenAt = _clock->FrameNow();
    _state = State::Playing;
    // A tween still in its first delay has read and written nothing, so there is nothing to put
    // back.
    if (_begun) {
        Rewind();
        Apply(0.0f);
    }
    if (_parked) {
        _system->Unpark(*this);
    }
}

void TweenHandle::Kill(bool complete)
{
    if (Tween* tween = Get()) {
        tween->Kill(complete);
    }
}

void TweenHandle::Complete()
{
    if (Tween* tween = Get()) {
        tween->Complete();
    }
}

void TweenHandle::Restart()
{
    if (Tween* tween = Get()) {
        tween->Restart();
    }
}

} // namespace Engine

#pragma once

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace Engine {

class Clock;
class Tweens;

enum class LoopType {
    Restart, // every pass runs from the start value to the end value
    Yoyo, // passes alternate forward and backward
};

// One running animation of a value of a target object, owned by the Tweens system.
// Made by the Tweens factories and set up with the chainable setters below before its
// first update; timing is in game seconds.
//
// Life: delay, then `loops` passes of `duration` each, then on-complete, then (unless
// auto-kill is off) on-kill and removal. Start values are read from the target once,
// when the delay is over (or at Complete, if that comes first); Restart goes back to
// those same values, so restarting a running shake does not drift.
//
// A tween whose target is gone ends silently: no callbacks, no more writes.
class Tween : public Object {
public:
    ~Tween() override = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // count passes (1 = play once); -1 repeats until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The given value is an offset from the start value instead of a goal.
    Tween& SetRelative(bool relative = true);
    // Runs from the given value to the target's current value. Relative and From have
    // no meaning for punch and shake, which always work about the current value.
    Tween& From();
    // With auto-kill off a finished tween stays (not playing) and can be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnComplete(std::function<void()> action);
    Tween& OnKill(std::function<void()> action);

    // Stops the tween where it is and runs on-kill; with `complete` it first jumps to
    // the end and runs on-complete. Nothing happens to a dead tween.
    void Kill(bool complete = false);
    // Jumps to the end value of the last pass (of the first pass for infinite loops)
    // and runs on-complete once; a finished tween is left alone.
    void Complete();
    // Back to the start values, delay and all, and playing again.
    void Restart();

    // Not killed and its target still exists.
    bool IsActive() const;
    // Active and not yet finished (a tween still in its delay is playing).
    bool IsPlaying() const;
    bool IsComplete() const { return _state == State::Complete; }

    double GetDuration() const { return TicksToSeconds(_duration); }
    // Game seconds since the tween was made or restarted, its delay included.
    double GetElapsed() const { return TicksToSeconds(_elapsed); }
    // Null once the target is gone.
    const Object* GetTarget() const { return _target.Get(); }

protected:
    Tween(const Object& target, double duration);

    // Reads the start values from the (living) target.
    virtual void Begin() = 0;
    // Writes the value at `progress` along the current pass: 0 start, 1 end, already
    // eased and turned around on backward yo-yo passes.
    virtual void Apply(float progress) = 0;
    // Called when the tween goes back to its start (Restart).
    virtual void Rewind() { }

    bool IsRelative() const { return _relative; }
    bool IsFrom() const { return _from; }

private:
    friend class Tweens;

    enum class State { Playing, Complete, Killed };

    // Advances to game time `now`.
    void Advance(Ticks now);
    bool TargetAlive() const { return static_cast<bool>(_target); }
    void EnsureBegun();
    void ApplyAt(Ticks intoPasses);
    void Finish();
    bool IsRemovable() const { return _state == State::Killed || !TargetAlive(); }

    Ref<const Object> _target;
    Ticks _duration;
    Ticks _delay = 0;
    Ticks _elapsed = 0;
    const Clock* _clock = nullptr; // the world's, set when the tween is added
    Tweens* _system = nullptr; // set when the tween is added
    bool _parked = false; // finished and put aside by the system until a restart
    Ticks _seenAt = 0; // game time the tween was last advanced to (or made at)
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    State _state = State::Playing;
    bool _begun = false;
    bool _relative = false;
    bool _from = false;
    bool _autoKill = true;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
};

// A tween kept by a component between frames (`_doMove`, a music fade): it reads as
// inactive once the tween is gone, and every operation on a gone tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween)
        : _tween(&tween)
    {
    }

    Tween* Get() const { return _tween.Get(); }
    bool IsActive() const { return Get() && Get()->IsActive(); }
    bool IsPlaying() const { return Get() && Get()->IsPlaying(); }
    void Kill(bool complete = false);
    void Complete();
    void Restart();

private:
    Ref<Tween> _tween;
};

} // namespace Engine

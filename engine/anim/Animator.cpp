/*
 * Plays a controller's states. Parameter writes mark the transitions stale; Evaluate moves the
 * clip from boundary to boundary (event, exit time or clip end), firing events and taking
 * transitions where they fall due. It then remembers the next boundary, and frames that end well
 * before it just add time. _time runs on through loops and decides exit times, while _playhead is
 * the place within the clip and decides events. Entering a state raises _epoch, which tells a
 * running evaluation that a receiver changed the state.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// Clip seconds within which two times count as one, so sums of float steps land on
// event, end and exit times instead of creeping towards them.
constexpr double Tolerance = 1e-9;

const char* TypeName(ParameterType type)
{
    switch (type) {
    case ParameterType::Trigger:
        return "trigger";
    case ParameterType::Bool:
        return "bool";
    case ParameterType::Int:
        return "int";
    case ParameterType::Float:
        return "float";
    }
    return "?";
}

} // namespace

void Animator::SetController(const std::string& path)
{
    SetController(GetWorld().GetSystem<AnimatorControllers>().Get(path));
}

void Animator::SetController(const AnimatorController& controller)
{
    // Only the address is kept, so the controller must outlive its use here.
    _controller = &controller;
    Rebind();
}

// The index serves both the controller's parameters and _values, which Rebind fills in the same
// order. A missing controller, unknown name or wrong type gives nothing, so setters do nothing and
// getters return false or 0.
std::optional<std::size_t> Animator::Slot(NameId name, ParameterType type) const
{
    const auto index = _controller ? _controller->FindParameter(name) : std::nullopt;
    if (!index) {
        spdlog::warn("animator on '{}': no parameter \"{}\" in {}", GetGameObject().GetName(), name.View(),
            _controller ? _controller->GetFile() : "its missing controller");
        return std::nullopt;
    }
    const AnimatorParameter& parameter = _controller->Parameters()[*index];
    if (parameter.Type != type) {
        spdlog::warn("animator on '{}': parameter \"{}\" is a {}, not a {}", GetGameObject().GetName(), name.View(),
            TypeName(parameter.Type), TypeName(type));
        return std::nullopt;
    }
    return index;
}

const ParameterValue* Animator::Find(NameId name, ParameterType type) const
{
    const auto slot = Slot(name, type);
    return slot ? &_values[*slot] : nullptr;
}

ParameterValue* Animator::Writable(NameId name, ParameterType type)
{
    const auto slot = Slot(name, type);
    return slot ? &_values[*slot] : nullptr;
}

// Game code sets the same values frame after frame; only a real change makes the
// transitions worth another look.
template <typename T> void Animator::Write(NameId name, ParameterType type, T ParameterValue::*field, T value)
{
    if (ParameterValue* slot = Writable(name, type); slot && slot->*field != value) {
        slot->*field = value;
        _transitionsStale = true;
    }
}

// The trigger stays set until a transition that has it as a condition is taken, ResetTrigger
// clears it or Rebind restores the defaults.
void Animator::SetTrigger(NameId name)
{
    Write(name, ParameterType::Trigger, &ParameterValue::Bool, true);
}

void Animator::ResetTrigger(NameId name)
{
    Write(name, ParameterType::Trigger, &ParameterValue::Bool, false);
}

void Animator::SetBool(NameId name, bool value)
{
    Write(name, ParameterType::Bool, &ParameterValue::Bool, value);
}

void Animator::SetInteger(NameId name, int value)
{
    Write(name, ParameterType::Int, &ParameterValue::Int, value);
}

void Animator::SetFloat(NameId name, float value)
{
    Write(name, ParameterType::Float, &ParameterValue::Float, value);
}

bool Animator::IsTriggerSet(NameId name) const
{
    const ParameterValue* value = Find(name, ParameterType::Trigger);
    return value && value->Bool;
}

bool Animator::GetBool(NameId name) const
{
    const ParameterValue* value = Find(name, ParameterType::Bool);
    return value && value->Bool;
}

int Animator::GetInteger(NameId name) const
{
    const ParameterValue* value = Find(name, ParameterType::Int);
    return value ? value->Int : 0;
}

float Animator::GetFloat(NameId name) const
{
    const ParameterValue* value = Find(name, ParameterType::Float);
    return value ? value->Float : 0.0f;
}

bool Animator::HasParameter(NameId name) const
{
    return _controller && _controller->FindParameter(name).has_value();
}

// Values set earlier are lost: the parameters return to their defaults before the default state is
// entered.
void Animator::Rebind()
{
    if (!_controller) {
        return;
    }
    _values.clear();
    for (const AnimatorParameter& parameter : _controller->Parameters()) {
        _values.push_back(parameter.Default);
    }
    Enter(_controller->DefaultState());
}

// Entering the current state again restarts it. The transitions become stale because those of the
// new state have not been looked at yet.
void Animator::Enter(std::size_t state)
{
    _state = state;
    _time = 0.0;
    _playhead = 0.0;
    _nextEvent = 0;
    _finished = false;
    ++_epoch;
    _transitionsStale = true;
    const auto& from = _controller->TransitionsFrom(state);
    _stateHasExitTimes = std::any_of(from.begin(), from.end(),
        [this](std::size_t index) { return _controller->Transitions()[index].ExitTime.has_value(); });
}

const AnimationClip& Animator::Clip() const
{
    return _controller->Clips()[_controller->States()[_state].Clip];
}

std::string_view Animator::GetCurrentStateName() const
{
    return _controller ? std::string_view(_controller->States()[_state].Name) : std::string_view {};
}

// A looping clip counts its passes: 2.5 clip seconds into a 1 s clip gives 2.5. Others are capped
// at 1, since _time runs on after the end.
double Animator::GetNormalizedTime() const
{
    if (!_controller) {
        return 0.0;
    }
    const AnimationClip& clip = Clip();
    if (clip.Length <= 0.0f) {
        return _finished ? 1.0 : 0.0;
    }
    const double normalized = _time / clip.Length;
    return clip.Loop ? normalized : std::min(normalized, 1.0);
}

float Animator::GetStateSpeed() const
{
    if (!_controller) {
        return 0.0f;
    }
    const AnimatorState& state = _controller->States()[_state];
    return state.Speed * (state.SpeedParameter ? _values[*state.SpeedParameter].Float : 1.0f);
}

// Exit times are fractions of the clip measured on _time, so 1.5 on a looping 2 s clip is reached
// at 3 s, halfway through the second pass.
bool Animator::ExitTimeReached(const AnimatorTransition& transition) const
{
    if (!transition.ExitTime) {
        return true;
    }
    const AnimationClip& clip = Clip();
    if (clip.Length <= 0.0f) {
        return _finished;
    }
    return _time + Tolerance >= static_cast<double>(*transition.ExitTime) * clip.Length;
}

// An empty list of conditions holds, so such a transition waits for its exit time alone.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const
{
    const auto& parameters = _controller->Parameters();
    return std::all_of(transition.Conditions.begin(), transition.Conditions.end(), [&](const AnimatorCondition& c) {
        const ParameterValue& value = _values[c.Parameter];
        const ParameterType type = parameters[c.Parameter].Type;
        switch (c.Mode) {
        case ConditionMode::IsSet:
            return value.Bool;
        case ConditionMode::Equals:
            return type == ParameterType::Int  ? value.Int == c.Threshold.Int
                : type == ParameterType::Float ? value.Float == c.Threshold.Float
                                               : value.Bool == c.Threshold.Bool;
        case ConditionMode::Greater:
            return type == ParameterType::Int ? value.Int > c.Threshold.Int : value.Float > c.Threshold.Float;
        case ConditionMode::Less:
            return type == ParameterType::Int ? value.Int < c.Threshold.Int : value.Float < c.Threshold.Float;
        }
        return false;
    });
}

// The first transition in the controller's order whose exit time and conditions hold wins. Only
// the triggers among its conditions are used up.
bool Animator::TakeTransition(int& budget)
{
    // Without a parameter change or a new state, only exit times can open a transition. When the
    // budget runs out the stale flag stays up, so the next evaluation looks again.
    if (budget <= 0 || (!_transitionsStale && !_stateHasExitTimes)) {
        return false;
    }
    _transitionsStale = false;
    for (const std::size_t index : _controller->TransitionsFrom(_state)) {
        const AnimatorTransition& transition = _controller->Transitions()[index];
        if (!ExitTimeReached(transition) || !ConditionsHold(transition)) {
            continue;
        }
        for (const AnimatorCondition& condition : transition.Conditions) {
            if (_controller->Parameters()[condition.Parameter].Type == ParameterType::Trigger) {
                _values[condition.Parameter].Bool = false;
            }
        }
        --budget;
        Enter(transition.To);
        return true;
    }
    return false;
}

double Animator::NextBoundary(double budget) const
{
    const AnimationClip& clip = Clip();
    double next = budget;
    if (_nextEvent < clip.Events.size()) {
        next = std::min(next, std::max(0.0, clip.Events[_nextEvent].Time - _playhead));
    }
    if (!_finished) {
        next = std::min(next, std::max(0.0, clip.Length - _playhead));
    }
    for (const std::size_t index : _controller->TransitionsFrom(_state)) {
        const AnimatorTransition& transition = _controller->Transitions()[index];
        if (transition.ExitTime) {
            // Exit times already reached are left out: their step of zero or less would keep
            // Evaluate from moving on.
            const double until = static_cast<double>(*transition.ExitTime) * clip.Length - _time;
            if (until > Tolerance) {
                next = std::min(next, until);
            }
        }
    }
    return next;
}

bool Animator::FireReachedEvents(std::uint64_t epoch, bool wasLive)
{
    const auto& events = Clip().Events;
    while (_nextEvent < events.size() && events[_nextEvent].Time <= _playhead + Tolerance) {
        // The index moves on before the call, as a receiver may enter another state and reset
        // _nextEvent.
        const NameId name = events[_nextEvent++].Id;
        _receivers.ForEach(
            GetGameObject(), [name](IAnimationEventReceiver& receiver) { receiver.OnAnimationEventId(name); });
        // After a state change, events still refers to the old clip's list. An animator already
        // inactive when the evaluation began fires its events regardless.
        if (_epoch != epoch || (wasLive && !IsActiveAndEnabled())) {
            return false;
        }
    }
    return true;
}

bool Animator::AdvanceQuietly(double seconds)
{
    // A changed parameter may alter the speed as well as open a transition, so the remembered
    // boundary and speed no longer count.
    if (_transitionsStale || _quietUntil < 0.0) {
        return false;
    }
    if (!(_quietSpeed > 0.0)) {
        return true;
    }
    const double step = std::max(0.0, seconds) * _quietSpeed;
    // Twice the tolerance, so that a frame ending this close to a boundary takes the
    // full path that decides whether it was reached.
    if (_time + step + 2 * Tolerance >= _quietUntil) {
        return false;
    }
    _time += step;
    if (!_finished) {
        _playhead += step;
    }
    return true;
}

void Animator::Evaluate(double seconds)
{
    if (!_controller || AdvanceQuietly(seconds)) {
        return;
    }
    // Stays negative if a receiver cuts this evaluation short, which forces the next one onto the
    // full path.
    _quietUntil = -1.0;
    const bool wasLive = IsActiveAndEnabled();
    int budget = MaxTransitionsPerEvaluation;
    while (TakeTransition(budget)) { }
    double remaining = std::max(0.0, seconds);
    // The remainder is in game seconds, steps in clip seconds. At speed 2 with 0.25 s left, a
    // looping 1 s clip without events at 0.8 steps 0.2 to its end, leaving 0.15 s, then 0.3 into
    // the next pass. Speed is read anew each round, as the state may have changed.
    while (remaining > 0.0) {
        const double speed = GetStateSpeed();
        if (!(speed > 0.0)) {
            break;
        }
        const double wanted = remaining * speed;
        const double step = NextBoundary(wanted);
        remaining = step >= wanted ? 0.0 : remaining - step / speed;
        _time += step;
        _playhead += step;
        const AnimationClip& clip = Clip();
        const bool atEnd = _playhead + Tolerance >= clip.Length;
        if (atEnd) {
            _playhead = clip.Length;
        }
        if (!FireReachedEvents(_epoch, wasLive)) {
            return;
        }
        // The end is handled after the events, so one placed exactly at the clip's length fires
        // before the wrap resets _nextEvent.
        if (atEnd && clip.Loop) {
            _playhead = 0.0;
            _nextEvent = 0;
        } else if (atEnd) {
            _finished = true;
        }
        // Parameters set by receivers take effect here, and the rest of the frame's time goes to
        // the new state.
        while (TakeTransition(budget)) { }
    }
    // With no boundary ahead this is infinity, and the quiet path lasts until the transitions
    // become stale.
    _quietUntil = _time + NextBoundary(std::numeric_limits<double>::infinity());
    _quietSpeed = GetStateSpeed();
}

void Animator::Awake()
{
    _animation = &GetWorld().GetSystem<Animation>();
}

void Animator::OnEnable()
{
    if (_animation) {
        _animation->Join(*this);
    }
}

void Animator::OnDisable()
{
    // The system's destructor clears _animation, so disabling after that does not reach into it.
    if (_animation) {
        _animation->Leave(*this);
    }
}

} // namespace Engine

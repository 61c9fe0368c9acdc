#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentsWith.h"
#include "engine/core/NameId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animation;

// Plays one animator controller: holds the parameter values, the current state and
// its time, takes transitions, and delivers the clip events by interned name to the
// IAnimationEventReceiver components on its object. The Animation system advances it
// each frame while it is enabled and its object active.
//
// Time: a state's clip advances at the state's speed (its "speed" times its speed
// parameter; 0 or less holds it still). Each event fires exactly once per pass of the
// clip, in clip order, however far one step jumps: a looping clip that wraps fires the
// rest of its pass and then goes on from the start; a clip that does not loop fires
// what is left and stays at its end.
//
// Transitions: checked before time moves, after every event and at every exit time
// reached: those from any state first, then the state's own, in file order; the first
// whose conditions hold (and whose exit time is reached) is taken at once, the new
// state starts at time 0 and the rest of the step plays in it. Taking a transition
// resets the triggers its conditions use; other triggers stay set until used or
// reset. At most 16 transitions are taken per evaluation, so a cycle of transitions
// that are always true cannot hang the frame.
class Animator : public Component {
public:
    static constexpr int MaxTransitionsPerEvaluation = 16;

    // The controller at a resource path, through the world's AnimatorControllers.
    void SetController(const std::string& path);
    // `controller` must outlive the animator (AnimatorControllers' ones do).
    void SetController(const AnimatorController& controller);
    const AnimatorController* GetController() const { return _controller; }

    // Unknown names, and values of the wrong type, are logged and ignored. Code that
    // sets parameters every frame passes ids interned once; the overloads by text
    // intern the name on each call.
    void SetTrigger(NameId name);
    void ResetTrigger(NameId name);
    void SetBool(NameId name, bool value);
    void SetInteger(NameId name, int value);
    void SetFloat(NameId name, float value);
    bool IsTriggerSet(NameId name) const;
    bool GetBool(NameId name) const;
    int GetInteger(NameId name) const;
    float GetFloat(NameId name) const;
    bool HasParameter(NameId name) const;

    void SetTrigger(std::string_view name) { SetTrigger(NameId::Of(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(NameId::Of(name)); }
    void SetBool(std::string_view name, bool value) { SetBool(NameId::Of(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(NameId::Of(name), value); }
    void SetFloat(std::string_view name, float value) { SetFloat(NameId::Of(name), value); }
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(NameId::Of(name)); }
    bool GetBool(std::string_view name) const { return GetBool(NameId::Of(name)); }
    int GetInteger(std::string_view name) const { return GetInteger(NameId::Of(name)); }
    float GetFloat(std::string_view name) const { return GetFloat(NameId::Of(name)); }
    bool HasParameter(std::string_view name) const { return HasParameter(NameId::Of(name)); }

    // Back to the default state at time 0, every parameter at its default.
    void Rebind();
    // Takes pending transitions, then advances by `seconds` of game time (scaled by
    // the state's speed). Evaluate(0) applies what the parameters ask for now.
    void Evaluate(double seconds);

    // Empty without a controller.
    std::string_view GetCurrentStateName() const;
    bool IsInState(std::string_view name) const { return GetCurrentStateName() == name; }
    // The clip the current state plays; null without a controller.
    const AnimationClip* GetCurrentClip() const { return _controller ? &Clip() : nullptr; }
    // Time in the state in clip lengths: it passes 1 as a looping clip wraps; a clip that
    // does not loop stays at 1 once played.
    double GetNormalizedTime() const;
    // The speed the current state plays at now.
    float GetStateSpeed() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animation;

    // The index of the parameter `name` of `type` in the values; warns and gives none
    // when the controller has no such parameter.
    std::optional<std::size_t> Slot(NameId name, ParameterType type) const;
    const ParameterValue* Find(NameId name, ParameterType type) const;
    ParameterValue* Writable(NameId name, ParameterType type);
    void Enter(std::size_t state);
    const AnimationClip& Clip() const;
    template <typename T> void Write(NameId name, ParameterType type, T ParameterValue::*field, T value);
    bool ExitTimeReached(const AnimatorTransition& transition) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool TakeTransition(int& budget);
    double NextBoundary(double budget) const;
    // Moves the clock alone when nothing can happen in this step; false when the step
    // needs the full evaluation.
    bool AdvanceQuietly(double seconds);
    // Fires the events the playhead has reached; false when a receiver stopped this
    // evaluation (disabled the animator or replaced its state).
    bool FireReachedEvents(std::uint64_t epoch, bool wasLive);

    Animation* _animation = nullptr;
    ComponentsWith<IAnimationEventReceiver> _receivers;
    std::size_t _animationIndex = 0;
    const AnimatorController* _controller = nullptr;
    std::vector<ParameterValue> _values;
    std::size_t _state = 0;
    double _time = 0.0; // clip seconds since the state was entered
    double _playhead = 0.0; // clip seconds into the current pass
    std::size_t _nextEvent = 0;
    bool _finished = false; // a clip that does not loop has reached its end
    std::uint64_t _epoch = 0; // changes whenever the state is (re)entered
    // Transitions can only become possible when a parameter changes, the state is
    // entered, or (for transitions with an exit time) the clip time passes one; while
    // none of that happened since the last look, the look is skipped.
    bool _transitionsStale = true;
    bool _stateHasExitTimes = false;
    // State time before which no event, clip end or exit time lies, as of the last full
    // evaluation: while the parameters stay put, a frame that ends before it only moves
    // the clock. Negative when unknown.
    double _quietUntil = -1.0;
    double _quietSpeed = 0.0; // the state's speed then
};

} // namespace Engine

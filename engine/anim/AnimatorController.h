#pragma once

#include "engine/core/NameId.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ParameterType { Trigger, Bool, Int, Float };

// A parameter's value; only the member of its type is used (a trigger is a Bool).
struct ParameterValue {
    bool Bool = false;
    int Int = 0;
    float Float = 0.0f;
};

struct AnimatorParameter {
    std::string Name;
    ParameterType Type = ParameterType::Bool;
    ParameterValue Default;
    NameId Id; // Name, interned
};

struct AnimationEvent {
    std::string Name;
    float Time = 0.0f; // seconds into the clip, 0..Length
    NameId Id; // Name, interned: what receivers are given
};

struct AnimationClip {
    std::string Name;
    float Length = 0.0f; // seconds
    bool Loop = false;
    std::vector<AnimationEvent> Events; // by time; equal times keep their file order
};

// IsSet: a trigger is set, or a bool is true. Equals, Greater and Less compare an int or
// float with Threshold; Equals also compares a bool with Threshold's Bool.
enum class ConditionMode { IsSet, Equals, Greater, Less };

struct AnimatorCondition {
    std::size_t Parameter = 0;
    ConditionMode Mode = ConditionMode::IsSet;
    ParameterValue Threshold;
};

struct AnimatorTransition {
    std::optional<std::size_t> From; // none: from any state
    std::size_t To = 0;
    std::vector<AnimatorCondition> Conditions;
    // Normalised time in the state (1 = one clip length) before which it cannot fire.
    std::optional<float> ExitTime;
    // From any state: whether it may also restart the state it leads to.
    bool ToSelf = false;
};

struct AnimatorState {
    std::string Name;
    std::size_t Clip = 0;
    float Speed = 1.0f;
    std::optional<std::size_t> SpeedParameter; // a float parameter multiplying Speed
};

// One animator controller as loaded from data (AnimatorControllers): parameters,
// clips with their events, states and the transitions between them. Immutable once
// made; animators share it.
class AnimatorController {
public:
    // Parses a controller file; `file` names it in the fatal error a bad file raises.
    static AnimatorController Parse(std::string_view text, std::string_view file);

    const std::string& GetFile() const { return _file; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimationClip>& Clips() const { return _clips; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    std::size_t DefaultState() const { return _defaultState; }

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindParameter(NameId name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;
    // Transitions from any state first, then those from `state`, each in file order.
    const std::vector<std::size_t>& TransitionsFrom(std::size_t state) const { return _transitionsFrom[state]; }

private:
    friend class ControllerReader;

    std::string _file;
    std::vector<AnimatorParameter> _parameters;
    // The parameters' ids side by side: animators look a parameter up on every set.
    std::vector<NameId> _parameterIds;
    std::vector<AnimationClip> _clips;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::vector<std::vector<std::size_t>> _transitionsFrom;
    std::size_t _defaultState = 0;
};

} // namespace Engine

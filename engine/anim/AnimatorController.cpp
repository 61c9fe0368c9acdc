/*
 * Turns the JSON text of an animator controller into a checked AnimatorController whose names are
 * resolved to vector indices. Parse makes a ControllerReader for one call, and the reader fills
 * its own controller section by section. The order of sections matters: states look up clips and
 * parameters, and transitions look up states and parameters, so the lists they refer to must be
 * complete first. Each value is checked before it is converted, and a failed check ends the read.
 * A last pass builds the list of candidate transitions for each state. The Find methods serve both
 * the reader while it builds and code that holds the finished controller.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/JsonLines.h"
#include "engine/core/Fatal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Engine {

// Reads and checks a controller file; every failure names the file, the line of the
// offending value and what was expected there.
class ControllerReader {
public:
    using Json = nlohmann::json;

    ControllerReader(std::string_view text, std::string_view file)
        : _text(text)
    {
        // Set before anything is read, because Fail and the parse error below put this name in
        // their messages.
        _out._file = file;
    }

    // Call it once per reader: it ends by moving the controller out, which leaves the reader's own
    // copy spent.
    AnimatorController Read()
    {
        Json root;
        try {
            root = Json::parse(_text);
        } catch (const Json::parse_error& error) {
            // The library counts bytes from 1, so 1 is taken off to get an offset into the text. A
            // reported 0 stays 0, since the unsigned subtraction would otherwise wrap to a huge
            // offset.
            Fatal("{}:{}: not valid JSON: {}", _out._file, LineAtByte(_text, error.byte == 0 ? 0 : error.byte - 1),
                error.what());
        }
        Expect(root.is_object(), "", "an object with \"parameters\", \"clips\", \"states\" and \"transitions\"");
        Keys(root, "", { "parameters", "clips", "states", "defaultState", "transitions" });
        ForEach(root, "/parameters", false, [this](const Json& item, const std::string& at) { Parameter(item, at); });
        ForEach(root, "/clips", true, [this](const Json& item, const std::string& at) { Clip(item, at); });
        ForEach(root, "/states", true, [this](const Json& item, const std::string& at) { State(item, at); });
        // Resolved only now that the states are known. Without the key the index stays 0, the
        // first state in the file, which exists because "states" must not be empty.
        if (root.contains("defaultState")) {
            _out._defaultState = StateIndex(root["defaultState"], "/defaultState");
        }
        // One list per state, empty ones included, so that TransitionsFrom can index by any state
        // without a check. IndexTransitions writes into these lists and relies on them being
        // there.
        _out._transitionsFrom.resize(_out._states.size());
        ForEach(root, "/transitions", false, [this](const Json& item, const std::string& at) { Transition(item, at); });
        IndexTransitions();
        return std::move(_out);
    }

private:
    // `at` is a JSON pointer such as "/clips/0/length", with "" for the whole document. When no
    // line is found for it, the message carries the file alone. Callers rely on this not
    // returning: they go on to use the value they have just checked.
    [[noreturn]] void Fail(const std::string& at, std::string_view message) const
    {
        const int line = LineOfPointer(_text, at);
        if (line > 0) {
            Fatal("{}:{}: {}", _out._file, line, message);
        }
        Fatal("{}: {}", _out._file, message);
    }

    // The arguments are built by the caller even when `ok` is true, so building them must be valid
    // for good input and bad input alike.
    void Expect(bool ok, const std::string& at, std::string_view expected) const
    {
        if (!ok) {
            Fail(at, fmt::format("expected {}", expected));
        }
    }

    // An unknown key is an error rather than being skipped, so a misspelt optional key such as
    // "lop" for "loop" cannot silently leave the default in place.
    void Keys(const Json& object, const std::string& at, std::initializer_list<std::string_view> allowed) const
    {
        for (const auto& [key, value] : object.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                std::string list;
                for (const std::string_view name : allowed) {
                    list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", name);
                }
                Fail(fmt::format("{}/{}", at, key), fmt::format("unknown key \"{}\"; expected one of {}", key, list));
            }
        }
    }

    // `at` is the pointer of a top-level array, and dropping its slash gives the key: "/clips"
    // becomes "clips", and its first item is passed on as "/clips/0". A section that is not
    // required may be missing or empty; a required one needs at least one item.
    template <typename Read> void ForEach(const Json& root, const std::string& at, bool required, Read&& read)
    {
        const std::string key = at.substr(1);
        if (!root.contains(key)) {
            Expect(!required, "", fmt::format("a \"{}\" array", key));
            return;
        }
        const Json& list = root[key];
        Expect(list.is_array() && (!required || !list.empty()), at,
            fmt::format("{}array of objects", required ? "a non-empty " : "an "));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string itemAt = fmt::format("{}/{}", at, i);
            Expect(list[i].is_object(), itemAt, "an object");
            read(list[i], itemAt);
        }
    }

    std::string Name(const Json& item, const std::string& at) const
    {
        // The tests run left to right and stop at the first that fails, so the text is fetched
        // only from a value known to be a string. The error points at the name if there is one,
        // otherwise at the object that lacks it.
        Expect(item.contains("name") && item["name"].is_string() && !item["name"].get<std::string>().empty(),
            item.contains("name") ? at + "/name" : at, "a non-empty \"name\" string");
        return item["name"].get<std::string>();
    }

    template <typename List>
    void Unique(const List& list, const std::string& name, const std::string& at, std::string_view what) const
    {
        // Callers run this before they append the new entry, otherwise the entry would clash with
        // itself. Lookups by name depend on it, as they return the first match.
        const bool taken = std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Name == name; });
        Expect(!taken, at + "/name", fmt::format("a {} name not used before; \"{}\" is", what, name));
    }

    // `min` is inclusive and applies only to a value in the file; a missing key returns `fallback`
    // unchecked. Callers that need the key to be present must test for it themselves, as Clip does
    // for "length".
    float Number(const Json& item, const std::string& key, const std::string& at, float fallback, float min) const
    {
        if (!item.contains(key)) {
            return fallback;
        }
        const Json& value = item[key];
        Expect(value.is_number() && value.get<double>() >= min, at + "/" + key,
            fmt::format("\"{}\" as a number of at least {}", key, min));
        return value.get<float>();
    }

    bool Flag(const Json& item, const std::string& key, const std::string& at) const
    {
        if (!item.contains(key)) {
            return false;
        }
        Expect(item[key].is_boolean(), at + "/" + key, fmt::format("\"{}\" as true or false", key));
        return item[key].get<bool>();
    }

    // A value of a parameter's type, for defaults and thresholds.
    ParameterValue Value(const Json& value, ParameterType type, const std::string& at) const
    {
        // Only the member that belongs to `type` is filled in, and the others keep their zero
        // defaults.
        ParameterValue out;
        switch (type) {
        case ParameterType::Trigger:
        case ParameterType::Bool:
            Expect(value.is_boolean(), at, "true or false");
            out.Bool = value.get<bool>();
            break;
        case ParameterType::Int:
            // A number written with a decimal point is refused even if it is whole: 2 passes and
            // 2.0 does not. The float case below accepts both.
            Expect(value.is_number_integer(), at, "a whole number");
            out.Int = value.get<int>();
            break;
        case ParameterType::Float:
            Expect(value.is_number(), at, "a number");
            out.Float = value.get<float>();
            break;
        }
        return out;
    }

    void Parameter(const Json& item, const std::string& at)
    {
        Keys(item, at, { "name", "type", "default" });
        AnimatorParameter parameter;
        parameter.Name = Name(item, at);
        Unique(_out._parameters, parameter.Name, at, "parameter");
        parameter.Id = NameId::Of(parameter.Name);
        static constexpr std::pair<std::string_view, ParameterType> types[] = { { "trigger", ParameterType::Trigger },
            { "bool", ParameterType::Bool }, { "int", ParameterType::Int }, { "float", ParameterType::Float } };
        // Null when the key is missing. The search below then matches nothing, so a missing type
        // and an unknown one fail at the same check.
        const Json* type = item.contains("type") ? &item["type"] : nullptr;
        const auto found = std::find_if(std::begin(types), std::end(types),
            [&](const auto& entry) { return type && type->is_string() && type->get<std::string>() == entry.first; });
        Expect(found != std::end(types), type ? at + "/type" : at,
            "\"type\": \"trigger\", \"bool\", \"int\" or \"float\"");
        parameter.Type = found->second;
        if (item.contains("default")) {
            // A trigger therefore has the default value false, which means not set.
            Expect(parameter.Type != ParameterType::Trigger, at + "/default", "no default on a trigger");
            parameter.Default = Value(item["default"], parameter.Type, at + "/default");
        }
        // Both vectors grow together, so an index found among the ids is also the index of the
        // parameter itself.
        _out._parameterIds.push_back(parameter.Id);
        _out._parameters.push_back(std::move(parameter));
    }

    void Clip(const Json& item, const std::string& at)
    {
        Keys(item, at, { "name", "length", "loop", "events" });
        AnimationClip clip;
        clip.Name = Name(item, at);
        Unique(_out._clips, clip.Name, at, "clip");
        // Needed because Number would quietly turn a missing length into its fallback of 0.
        Expect(item.contains("length"), at, "a \"length\" in seconds");
        clip.Length = Number(item, "length", at, 0.0f, 0.0f);
        clip.Loop = Flag(item, "loop", at);
        // A clip that does not loop may have length 0; its events must then all lie at time 0.
        Expect(!clip.Loop || clip.Length > 0.0f, at + "/length", "a length above 0 for a looping clip");
        if (item.contains("events")) {
            const Json& events = item["events"];
            Expect(events.is_array(), at + "/events", "an array of {\"name\", \"time\"} objects");
            for (std::size_t i = 0; i < events.size(); ++i) {
                const std::string eventAt = fmt::format("{}/events/{}", at, i);
                Expect(events[i].is_object(), eventAt, "an object");
                Keys(events[i], eventAt, { "name", "time" });
                std::string name = Name(events[i], eventAt);
                // Taken before the next line moves the text out of `name`.
                const NameId id = NameId::Of(name);
                AnimationEvent event { std::move(name), Number(events[i], "time", eventAt, 0.0f, 0.0f), id };
                // Both ends count: in a clip of length 1.5 an event at 1.5 is accepted and one at
                // 1.6 is refused. An event without "time" lies at 0.
                Expect(event.Time <= clip.Length, eventAt + "/time",
                    fmt::format("an event time within the clip's length {}", clip.Length));
                clip.Events.push_back(std::move(event));
            }
            // Sorted after the checks, so that error positions still match the file. Events at
            // 0.5, 0.2 and 0.5 become 0.2, then the first 0.5, then the second; a plain sort could
            // swap the last two.
            std::stable_sort(clip.Events.begin(), clip.Events.end(),
                [](const AnimationEvent& l, const AnimationEvent& r) { return l.Time < r.Time; });
        }
        _out._clips.push_back(std::move(clip));
    }

    void State(const Json& item, const std::string& at)
    {
        Keys(item, at, { "name", "clip", "speed", "speedParameter" });
        AnimatorState state;
        state.Name = Name(item, at);
        // Transition reads "*" in "from" as any state, so a state with that name could never be
        // named there.
        Expect(state.Name != "*", at + "/name", "a state name other than \"*\", which means any state");
        Unique(_out._states, state.Name, at, "state");
        const Json* clip = item.contains("clip") ? &item["clip"] : nullptr;
        const auto found = std::find_if(_out._clips.begin(), _out._clips.end(),
            [&](const AnimationClip& c) { return clip && clip->is_string() && clip->get<std::string>() == c.Name; });
        Expect(found != _out._clips.end(), clip ? at + "/clip" : at,
            fmt::format("\"clip\" naming one of the clips: {}", NameList(_out._clips)));
        // The clip list is complete by now, so the index stays right, and it still holds when the
        // controller is moved or copied.
        state.Clip = static_cast<std::size_t>(found - _out._clips.begin());
        // A missing speed plays at 1. Zero is allowed and negative speeds are refused.
        state.Speed = Number(item, "speed", at, 1.0f, 0.0f);
        if (item.contains("speedParameter")) {
            const std::size_t parameter = ParameterIndex(item["speedParameter"], at + "/speedParameter");
            Expect(_out._parameters[parameter].Type == ParameterType::Float, at + "/speedParameter",
                "a float parameter as \"speedParameter\"");
            state.SpeedParameter = parameter;
        }
        _out._states.push_back(std::move(state));
    }

    void Transition(const Json& item, const std::string& at)
    {
        Keys(item, at, { "from", "to", "conditions", "exitTime", "toSelf" });
        AnimatorTransition transition;
        Expect(item.contains("from"), at, "\"from\": a state name, or \"*\" for any state");
        // For "*" From stays empty, which IndexTransitions takes as any state. Anything else must
        // name a state that has been read.
        if (!(item["from"].is_string() && item["from"].get<std::string>() == "*")) {
            transition.From = StateIndex(item["from"], at + "/from");
        }
        Expect(item.contains("to"), at, "\"to\": a state name");
        transition.To = StateIndex(item["to"], at + "/to");
        // ExitTime is set only when the key is there, so having no exit time stays distinct from
        // an exit time of 0.
        if (item.contains("exitTime")) {
            transition.ExitTime = Number(item, "exitTime", at, 0.0f, 0.0f);
        }
        // Only looked at for transitions from any state. One that names the same state in "from"
        // and "to" is listed whatever this flag says.
        transition.ToSelf = Flag(item, "toSelf", at);
        if (item.contains("conditions")) {
            const Json& conditions = item["conditions"];
            Expect(conditions.is_array(), at + "/conditions", "an array of conditions");
            for (std::size_t i = 0; i < conditions.size(); ++i) {
                transition.Conditions.push_back(Condition(conditions[i], fmt::format("{}/conditions/{}", at, i)));
            }
        }
        _out._transitions.push_back(std::move(transition));
    }

    AnimatorCondition Condition(const Json& item, const std::string& at) const
    {
        Expect(item.is_object(), at, "an object");
        Keys(item, at, { "parameter", "equals", "greater", "less" });
        Expect(item.contains("parameter"), at, "\"parameter\": a parameter name");
        AnimatorCondition condition;
        // Resolved first, because the parameter's type decides which tests are allowed and how the
        // threshold is read.
        condition.Parameter = ParameterIndex(item["parameter"], at + "/parameter");
        const ParameterType type = _out._parameters[condition.Parameter].Type;
        // Counts how many of the three test keys are present, so that two tests in one condition,
        // such as "greater" with "less", can be refused.
        const int tests = static_cast<int>(item.contains("equals")) + static_cast<int>(item.contains("greater"))
            + static_cast<int>(item.contains("less"));
        switch (type) {
        case ParameterType::Trigger:
            Expect(tests == 0, at, "a trigger condition with only \"parameter\"");
            break;
        case ParameterType::Bool:
            Expect(tests == 0 || (tests == 1 && item.contains("equals")), at,
                "a bool condition with at most \"equals\": true or false");
            // Without "equals" the mode stays IsSet, which asks for true. Asking for false takes
            // "equals": false, which gives Equals with a false threshold.
            if (tests == 1) {
                condition.Mode = ConditionMode::Equals;
                condition.Threshold = Value(item["equals"], type, at + "/equals");
            }
            break;
        case ParameterType::Int:
        case ParameterType::Float:
            Expect(tests == 1, at, "a number condition with one of \"equals\", \"greater\" or \"less\"");
            // Exactly one key matches, as the count above was 1. For a float parameter, "greater":
            // 0.5 gives Greater with Threshold.Float 0.5; for an int parameter the same 0.5 is
            // refused by Value.
            for (const auto& [key, mode] : { std::pair { "equals", ConditionMode::Equals },
                     std::pair { "greater", ConditionMode::Greater }, std::pair { "less", ConditionMode::Less } }) {
                if (item.contains(key)) {
                    condition.Mode = mode;
                    condition.Threshold = Value(item[key], type, at + "/" + key);
                }
            }
            break;
        }
        return condition;
    }

    template <typename List> static std::string NameList(const List& list)
    {
        std::string names;
        for (const auto& entry : list) {
            names += (names.empty() ? "" : ", ") + entry.Name;
        }
        return names;
    }

    // A value that is not a string fails like an unknown name, and dump() shows it as written in
    // JSON, so 5 and "5" can be told apart in the message.
    std::size_t ParameterIndex(const Json& value, const std::string& at) const
    {
        const auto index = value.is_string() ? _out.FindParameter(value.get<std::string>()) : std::nullopt;
        if (!index) {
            Fail(
                at, fmt::format("unknown parameter {}; expected one of: {}", value.dump(), NameList(_out._parameters)));
        }
        return *index;
    }

    // Usable only once all states are read. "*" fails here as unknown, so it cannot be used for
    // "to" or "defaultState".
    std::size_t StateIndex(const Json& value, const std::string& at) const
    {
        const auto index = value.is_string() ? _out.FindState(value.get<std::string>()) : std::nullopt;
        if (!index) {
            Fail(at, fmt::format("unknown state {}; expected one of: {}", value.dump(), NameList(_out._states)));
        }
        return *index;
    }

    // Two passes per state put transitions from any state ahead of the state's own. Take states 0
    // and 1 with transitions t0 from 0 to 1, t1 from any to 1 and t2 from 1 to 0. State 0 gets t1,
    // t0. State 1 gets only t2, because t1 leads back to it; with "toSelf" on t1 it gets t1, t2.
    void IndexTransitions()
    {
        for (std::size_t state = 0; state < _out._states.size(); ++state) {
            auto& list = _out._transitionsFrom[state];
            for (std::size_t t = 0; t < _out._transitions.size(); ++t) {
                const AnimatorTransition& transition = _out._transitions[t];
                if (!transition.From && (transition.To != state || transition.ToSelf)) {
                    list.push_back(t);
                }
            }
            for (std::size_t t = 0; t < _out._transitions.size(); ++t) {
                // An empty From never equals an index, so transitions from any state are not
                // listed a second time.
                if (_out._transitions[t].From == state) {
                    list.push_back(t);
                }
            }
        }
    }

    // A view, not a copy: the caller's text must outlive the reader, since Fail searches it for
    // line numbers.
    std::string_view _text;
    AnimatorController _out;
};

AnimatorController AnimatorController::Parse(std::string_view text, std::string_view file)
{
    return ControllerReader(text, file).Read();
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const
{
    // Every parameter's name was interned as it was read: a name never interned is none.
    const auto id = NameId::Find(name);
    // An interned name may still be no parameter of this controller, so the id has to be looked up
    // here as well.
    return id ? FindParameter(*id) : std::nullopt;
}

// A linear search over the ids alone, which compares no text. The result indexes Parameters().
std::optional<std::size_t> AnimatorController::FindParameter(NameId name) const
{
    const auto found = std::find(_parameterIds.begin(), _parameterIds.end(), name);
    return found == _parameterIds.end() ? std::nullopt : std::optional<std::size_t>(found - _parameterIds.begin());
}

// Compares the exact text, so case matters. Names are unique, so at most one state can match.
std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const
{
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Name == name) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace Engine

/*
 * Feeds animator controller JSON to the parser and checks both what it refuses and what it builds.
 * The first test goes through a World whose data root is a fixtures folder, so it also covers
 * finding the file by name; the others hand text straight to Parse under the short file name "t".
 * FatalText turns a thrown FatalError into its message, and the tables of cases look for a piece
 * of text in it, mostly "file:line: reason". The last test reads a valid controller back through
 * its clips, default state and transitions.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/Fatal.h"
#include "engine/core/World.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs the action and returns the message of the FatalError it throws. An action that returns
// normally gives "(no error)", which contains none of the expected messages, so an accepted
// mistake shows up as a failed search with that text printed. Exceptions of other types pass
// through and fail the test.
std::string FatalText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Engine::FatalError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(ControllerFile, BadFilesNameTheFileTheLineAndWhatWasExpected)
{
    struct Case {
        const char* file;
        const char* message;
    };
    const std::vector<Case> cases = {
        { "BadSyntax.controller.json", "BadSyntax.controller.json:4: not valid JSON" },
        { "UnknownState.controller.json",
            "UnknownState.controller.json:13: unknown state \"Idel\"; expected one of: Idle, Attack" },
        { "UnknownParameter.controller.json",
            "UnknownParameter.controller.json:10: unknown parameter \"IsDead\"; expected one of: Attack, IsDied" },
        { "Missing.controller.json", "Missing.controller.json" },
    };
    Testing::TempDir user;
    Engine::WorldSettings settings;
    settings.userDataDir = user.Path();
    // The root is derived from the path of this source, so the fixtures folder has to stay beside
    // it.
    settings.dataRoots = { std::filesystem::path(__FILE__).parent_path() / "fixtures" };
    Engine::World world(settings);
    auto& controllers = world.GetSystem<Engine::AnimatorControllers>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = FatalText([&] { controllers.Get(c.file); });
        // Searching instead of comparing leaves room for a folder before the file name and for
        // more text after the expected part.
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
}

TEST(ControllerFile, EveryMistakeIsCaughtWithItsLine)
{
    struct Case {
        const char* body; // the text after the clips and states below
        const char* message;
    };
    const std::string head
        = "{\n"
          "\"parameters\": [ { \"name\": \"Go\", \"type\": \"trigger\" },\n"
          "  { \"name\": \"Speed\", \"type\": \"float\" }, { \"name\": \"Count\", \"type\": \"int\" } ],\n"
          "\"clips\": [ { \"name\": \"Loop\", \"length\": 1, \"loop\": true } ],\n"
          "\"states\": [ { \"name\": \"A\", \"clip\": \"Loop\" }, { \"name\": \"B\", \"clip\": \"Loop\" } ],\n";
    // The three parameters have different types because each type has its own rule for conditions:
    // the trigger Go takes no comparison, the int Count refuses 1.5, and the float Speed needs a
    // comparison.
    const std::vector<Case> cases = {
        { "\"transitions\": [\n{ \"from\": \"A\", \"to\": \"B\", \"exitTme\": 1 } ] }",
            "t:7: unknown key \"exitTme\"; expected one of \"from\", \"to\", \"conditions\", \"exitTime\", "
            "\"toSelf\"" },
        { "\"transitions\": [\n{ \"to\": \"B\" } ] }", "t:7: expected \"from\": a state name, or \"*\" for any state" },
        { "\"transitions\": [\n{ \"from\": \"A\", \"to\": \"B\",\n \"conditions\": [ { \"parameter\": \"Go\", "
          "\"equals\": 1 } ] } ] }",
            "t:8: expected a trigger condition with only \"parameter\"" },
        { "\"transitions\": [\n{ \"from\": \"A\", \"to\": \"B\",\n \"conditions\": [ { \"parameter\": \"Count\", "
          "\"greater\": 1.5 } ] } ] }",
            "t:8: expected a whole number" },
        { "\"transitions\": [\n{ \"from\": \"A\", \"to\": \"B\",\n \"conditions\": [ { \"parameter\": \"Speed\" } ] } "
          "] }",
            "t:8: expected a number condition with one of \"equals\", \"greater\" or \"less\"" },
        { "\"transitions\": [\n{ \"from\": \"A\", \"to\": \"B\", \"exitTime\": -1 } ] }",
            "t:7: expected \"exitTime\" as a number of at least 0" },
        { "\"defaultState\": \"C\" }", "t:6: unknown state \"C\"; expected one of: A, B" },
        { "\"defaultState\": \"A\", \"extra\": 1 }", "t:6: unknown key \"extra\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string text = FatalText([&] { Engine::AnimatorController::Parse(head + c.body, "t"); });
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
}

TEST(ControllerFile, ClipsAndStatesAreChecked)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text is a whole file here, so its own line breaks decide the line number. Several cases
    // have no "states" at all and still expect a message about a parameter or clip, so those
    // sections must be checked before missing states are reported.
    const std::vector<Case> cases = {
        { "[]", "t:1: expected an object" },
        { "{ \"clips\": [ { \"name\": \"Idle\", \"length\": 1 } ] }", "t:1: expected a \"states\" array" },
        { "{ \"clips\": [ { \"name\": \"Idle\", \"length\": 1 } ],\n \"states\": [ { \"name\": \"A\", \"clip\": "
          "\"Run\" } ] }",
            "t:2: expected \"clip\" naming one of the clips: Idle" },
        { "{ \"clips\": [ { \"name\": \"Idle\", \"length\": 0, \"loop\": true } ],\n \"states\": [] }",
            "t:1: expected a length above 0 for a looping clip" },
        { "{ \"clips\": [\n { \"name\": \"Hit\", \"length\": 0.5, \"events\": [ { \"name\": \"MakeDamage\", \"time\": "
          "0.7 } ] } ] }",
            "t:2: expected an event time within the clip's length 0.5" },
        { "{ \"clips\": [ { \"name\": \"Idle\", \"length\": 1 },\n { \"name\": \"Idle\", \"length\": 2 } ] }",
            "t:2: expected a clip name not used before; \"Idle\" is" },
        { "{ \"parameters\": [ { \"name\": \"S\", \"type\": \"bool\" } ],\n \"clips\": [ { \"name\": \"Idle\", "
          "\"length\": 1 } ],\n"
          " \"states\": [ { \"name\": \"A\", \"clip\": \"Idle\",\n \"speedParameter\": \"S\" } ] }",
            "t:4: expected a float parameter as \"speedParameter\"" },
        { "{ \"parameters\": [ { \"name\": \"S\", \"type\": \"string\" } ] }",
            "t:1: expected \"type\": \"trigger\", \"bool\", \"int\" or \"float\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = FatalText([&] { Engine::AnimatorController::Parse(c.text, "t"); });
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
}

TEST(ControllerFile, EventsAreSortedByTimeAndAnyStateTransitionsComeFirst)
{
    // Late and Tie share the time 0.9 to show what happens to equal times, and the default state
    // is the second one, so that falling back to the first state would be noticed.
    const std::string text = R"({
      "parameters": [ { "name": "Go", "type": "trigger" } ],
      "clips": [ { "name": "Hit", "length": 1, "events": [
          { "name": "Late", "time": 0.9 }, { "name": "Early", "time": 0.1 }, { "name": "Tie", "time": 0.9 } ] } ],
      "states": [ { "name": "A", "clip": "Hit" }, { "name": "B", "clip": "Hit" } ],
      "defaultState": "B",
      "transitions": [ { "from": "A", "to": "B" }, { "from": "*", "to": "A", "conditions": [ { "parameter": "Go" } ] } ]
    })";
    const auto controller = Engine::AnimatorController::Parse(text, "t");
    std::vector<std::string> names;
    for (const auto& event : controller.Clips()[0].Events) {
        names.push_back(event.Name);
    }
    // Early moves to the front, while Late stays before Tie: events with equal times keep their
    // order in the file.
    EXPECT_EQ(names, (std::vector<std::string> { "Early", "Late", "Tie" }));
    EXPECT_EQ(controller.DefaultState(), 1u);
    // The numbers are positions in the file's transition list: 0 is A to B, 1 is any state to A.
    // State A gets only 0, since 1 would lead back to A itself; state B gets only 1.
    EXPECT_EQ(controller.TransitionsFrom(0), (std::vector<std::size_t> { 0 }))
        << "the any-state one skips its own target";
    EXPECT_EQ(controller.TransitionsFrom(1), (std::vector<std::size_t> { 1 }));
}

} // namespace

/*
 * Checks an animator by setting parameters, advancing it by chosen numbers of seconds and
 * comparing its state, normalized time and fired events. Most tests share a fixture whose object
 * carries both the animator and an event log, and run the small JSON controller below. Transitions
 * are taken inside Evaluate, so a parameter shows its effect only after the next call, for which a
 * step of 0 is enough. Take on the log returns the names heard since the last Take, which lets a
 * test look at one step at a time. The last test instead lets the world's own frames drive several
 * animators.
 */
#include "engine/anim/Animator.h"

#include "EventLog.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/GameObject.h"
#include "engine/core/NameId.h"
#include "support/CapturedLog.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Engine::Animator;
using Engine::NameId;
using Names = std::vector<std::string>;

// Keeps the ids of the animation events it hears; never asks for their names.
class IdLog : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    std::vector<NameId> Ids;
    // Counts calls by name; it should stay 0, because a receiver that overrides the id callback is
    // not called by name as well.
    int ByName = 0;

    void OnAnimationEventId(NameId name) override { Ids.push_back(name); }
    void OnAnimationEvent(std::string_view) override { ++ByName; }
};

// Idle loops; Swing (1 s, three events) plays once at the speed "AttackSpeed" and
// returns to Idle at its end unless "Attack" asks for another; Spin (1 s) loops with
// events at its start, middle and end; Die is reached from any state.
constexpr const char* Controller = R"({
  "parameters": [
    { "name": "Attack", "type": "trigger" },
    { "name": "Spin", "type": "trigger" },
    { "name": "IsDied", "type": "bool" },
    { "name": "Power", "type": "int", "default": 2 },
    { "name": "AttackSpeed", "type": "float", "default": 1.0 }
  ],
  "clips": [
    { "name": "Idle", "length": 1.0, "loop": true },
    { "name": "Swing", "length": 1.0, "events": [
        { "name": "Hit", "time": 0.5 }, { "name": "Wind", "time": 0.2 }, { "name": "End", "time": 1.0 },
        { "name": "Hit2", "time": 0.5 } ] },
    { "name": "Spin", "length": 1.0, "loop": true, "events": [
        { "name": "Start", "time": 0.0 }, { "name": "Mid", "time": 0.5 }, { "name": "Last", "time": 1.0 } ] },
    { "name": "Die", "length": 0.5, "events": [ { "name": "Gone", "time": 0.5 } ] },
    { "name": "Strong", "length": 1.0 }
  ],
  "states": [
    { "name": "Idle", "clip": "Idle" },
    { "name": "Swing", "clip": "Swing", "speedParameter": "AttackSpeed" },
    { "name": "Spin", "clip": "Spin" },
    { "name": "Die", "clip": "Die" },
    { "name": "Strong", "clip": "Strong", "speed": 2.0 }
  ],
  "transitions": [
    { "from": "*", "to": "Die", "conditions": [ { "parameter": "IsDied" } ] },
    { "from": "Idle", "to": "Swing", "conditions": [ { "parameter": "Attack" } ] },
    { "from": "Idle", "to": "Spin", "conditions": [ { "parameter": "Spin" } ] },
    { "from": "Swing", "to": "Swing", "exitTime": 1.0, "conditions": [ { "parameter": "Attack" } ] },
    { "from": "Swing", "to": "Idle", "exitTime": 1.0 },
    { "from": "Spin", "to": "Strong", "conditions": [ { "parameter": "Power", "greater": 4 } ] },
    { "from": "Spin", "to": "Idle", "exitTime": 2.5 },
    { "from": "Die", "to": "Idle", "conditions": [ { "parameter": "IsDied", "equals": false } ] }
  ]
})";

// Gives each test a new world with one object, "Hero", that has the controller set and is still in
// its first state.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest()
        : object(world->CreateObject("Hero"))
        , animator(object.AddComponent<Animator>())
        , log(object.AddComponent<Testing::EventLog>())
    {
        // The name given here, like the object's name, appears in the warnings that a later test
        // compares word for word.
        animator.SetController(world->GetSystem<Engine::AnimatorControllers>().Add("test/Hero", Controller));
    }

    // Enters the Swing state at time 0: the zero step takes the transition without playing any of
    // the clip. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Swing()
    {
        animator.SetTrigger("Attack");
        animator.Evaluate(0);
        ASSERT_EQ(animator.GetCurrentStateName(), "Swing");
    }

    // Members are initialised in this order, and the references are taken from the world and then
    // from the object, so the world has to stay first.
    Testing::TestWorld world;
    Engine::GameObject& object;
    Animator& animator;
    Testing::EventLog& log;
};

// No step has run yet, so the state comes from the order of the "states" list and the values from
// each "default".
TEST_F(AnimatorTest, StartsInTheFirstStateWithDefaults)
{
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator.GetInteger("Power"), 2);
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), 1.0f);
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    EXPECT_DOUBLE_EQ(animator.GetNormalizedTime(), 0.0);
}

TEST_F(AnimatorTest, OneStepPastThreeEventsAndTheEndFiresEachOnceInClipOrder)
{
    Swing();
    // The earliest event is at 0.2 s, so a step to 0.1 s must stay silent.
    animator.Evaluate(0.1);
    EXPECT_TRUE(log.Take().empty());
    // Swing -> Idle at exit time 1 splits the step: the last 0.9 s play in Idle.
    animator.Evaluate(1.8);
    // The clip lists Hit before Wind, so this order is by time; Hit and Hit2 share 0.5 s and keep
    // their listed order.
    EXPECT_EQ(log.Take(), (Names { "Wind", "Hit", "Hit2", "End" }));
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.9, 1e-9);
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopStaysAtItsEnd)
{
    animator.SetBool("IsDied", true);
    animator.Evaluate(0);
    ASSERT_EQ(animator.GetCurrentStateName(), "Die");
    // Ten times the clip's length: the time is held at 1 and the event at the very end still
    // fires.
    animator.Evaluate(5.0);
    EXPECT_EQ(log.Take(), (Names { "Gone" }));
    EXPECT_DOUBLE_EQ(animator.GetNormalizedTime(), 1.0);
    // IsDied is still true and the clip rests on its last event, yet neither the state nor the
    // event may start again.
    animator.Evaluate(5.0);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(animator.GetCurrentStateName(), "Die") << "the any-state transition does not restart its own state";
}

TEST_F(AnimatorTest, ALoopingClipWrappingTwiceInOneStepFiresEveryPass)
{
    animator.SetTrigger("Spin");
    // Leaving Idle takes no time, so all 0.25 s play in Spin, and the event at time 0 counts as
    // reached.
    animator.Evaluate(0.25);
    EXPECT_EQ(log.Take(), (Names { "Start" }));
    // 0.25 -> 2.4: the rest of pass 1, all of pass 2, pass 3 up to its middle; the exit
    // time 2.5 is not reached yet.
    animator.Evaluate(2.15);
    // At each wrap the end of one pass and the start of the next coincide; Last comes before
    // Start.
    EXPECT_EQ(log.Take(), (Names { "Mid", "Last", "Start", "Mid", "Last", "Start" }));
    EXPECT_EQ(animator.GetCurrentStateName(), "Spin");
    EXPECT_NEAR(animator.GetNormalizedTime(), 2.4, 1e-9);
    // 2.4 + 0.2 passes 2.5, where both Mid and the exit lie: the event fires first, then the
    // remaining 0.1 s play in Idle.
    animator.Evaluate(0.2);
    EXPECT_EQ(log.Take(), (Names { "Mid" }));
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.1, 1e-9);
}

TEST_F(AnimatorTest, TheSameTimeInAnyStepsGivesTheSameEvents)
{
    // Each plan adds up to 4.0 s, from 240 small steps down to a single one.
    const std::vector<std::vector<double>> plans = {
        std::vector<double>(64, 1.0 / 16.0),
        std::vector<double>(240, 1.0 / 60.0),
        { 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5 },
        { 0.7, 1.3, 0.35, 1.65 },
        { 4.0 },
    };
    Names expected;
    for (const auto& plan : plans) {
        // A new world for each plan, so nothing carries over from the one before.
        Testing::TestWorld fresh;
        auto& hero = fresh->CreateObject("Hero");
        auto& a = hero.AddComponent<Animator>();
        auto& events = hero.AddComponent<Testing::EventLog>();
        a.SetController(fresh->GetSystem<Engine::AnimatorControllers>().Add("test/Hero", Controller));
        a.SetTrigger("Spin");
        for (const double step : plan) {
            a.Evaluate(step);
        }
        // The first plan supplies the reference, which is itself checked against a written list so
        // that all plans cannot agree on a wrong result.
        if (expected.empty()) {
            expected = events.Names;
            // Spin from 0 to its exit at 2.5, then Idle to 4.0.
            EXPECT_EQ(expected, (Names { "Start", "Mid", "Last", "Start", "Mid", "Last", "Start", "Mid" }));
        }
        EXPECT_EQ(events.Names, expected) << "plan of " << plan.size() << " steps";
        EXPECT_EQ(a.GetCurrentStateName(), "Idle");
        // 4.0 - 2.5 = 1.5: the normalized time of a looping clip counts whole passes and does not
        // wrap at 1. The tolerance absorbs rounding from adding 1/60 many times.
        EXPECT_NEAR(a.GetNormalizedTime(), 1.5, 1e-6);
    }
}

TEST_F(AnimatorTest, FrameStepsFireAnEventInTheFrameThatReachesItAndSeeNewParametersAtOnce)
{
    animator.SetTrigger("Spin");
    // 29 frames reach about 0.483 s, just short of Mid.
    for (int frame = 1; frame <= 29; ++frame) {
        animator.Evaluate(1.0 / 60.0);
    }
    EXPECT_EQ(log.Take(), (Names { "Start" }));
    // Thirty additions of 1/60 may miss 0.5 by a rounding error, but the event must not slip to
    // the next frame.
    animator.Evaluate(1.0 / 60.0);
    EXPECT_EQ(log.Take(), (Names { "Mid" })) << "0.5 s is reached by the thirtieth frame";
    animator.Evaluate(1.0 / 60.0);
    // 5 passes the "greater than 4" condition, and no event lies near this point of the clip, so
    // only the parameter can cause the change.
    animator.SetInteger("Power", 5);
    animator.Evaluate(1.0 / 60.0);
    EXPECT_EQ(animator.GetCurrentStateName(), "Strong") << "a quiet stretch of clip does not hide a changed parameter";
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesIt)
{
    animator.SetTrigger("Attack");
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));
    animator.Evaluate(0);
    EXPECT_EQ(animator.GetCurrentStateName(), "Swing");
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));

    // A trigger no transition can use yet stays set: here it waits for the swing's end,
    // where it starts the next swing.
    animator.SetTrigger("Attack");
    // 0.6 is before the exit time of 1.0, so the trigger waits.
    animator.Evaluate(0.6);
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));
    // 0.6 + 0.5 = 1.1: at 1.0 both transitions out of Swing are open, and the one listed first,
    // back to Swing, wins and uses the trigger. The 0.1 s left over play in the new swing.
    animator.Evaluate(0.5);
    EXPECT_EQ(animator.GetCurrentStateName(), "Swing");
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.1, 1e-9);
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    // Again past the end, but with no trigger set, so the second transition leads to Idle.
    animator.Evaluate(1.0);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");

    // A trigger withdrawn before any step must leave no trace.
    animator.SetTrigger("Attack");
    animator.ResetTrigger("Attack");
    animator.Evaluate(0);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateAndStopsItsEvents)
{
    for (const char* trigger : { "Attack", "Spin" }) {
        SCOPED_TRACE(trigger);
        animator.Rebind();
        animator.SetTrigger(trigger);
        // Far enough to have fired Wind or Start, which the Take below discards, but short of the
        // events at 0.5.
        animator.Evaluate(0.3);
        log.Take();
        animator.SetBool("IsDied", true);
        // The old state would have reached 0.6 and fired its event at 0.5. Die plays only 0.3 of
        // its 0.5 s, so its own event stays silent too.
        animator.Evaluate(0.3);
        EXPECT_EQ(animator.GetCurrentStateName(), "Die");
        EXPECT_TRUE(log.Take().empty()) << "the left state's later events do not fire";
        animator.SetBool("IsDied", false);
        // The way out of Die has no exit time, so clearing the flag is enough even in mid-clip.
        animator.Evaluate(0);
        EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    }
}

TEST_F(AnimatorTest, SpeedParameterScalesTheStateAndZeroHoldsIt)
{
    struct Case {
        float attackSpeed;
        double seconds;
        double normalized;
        Names events;
    };
    // The clip lasts 1 s, so the expected time is seconds times speed: 0.25 at 2.4 gives 0.6, past
    // the events at 0.2 and 0.5. A negative speed holds the state just as 0 does.
    const std::vector<Case> cases = {
        { 1.0f, 0.4, 0.4, { "Wind" } },
        { 2.0f, 0.4, 0.8, { "Wind", "Hit", "Hit2" } },
        { 2.4f, 0.25, 0.6, { "Wind", "Hit", "Hit2" } },
        { 0.5f, 0.8, 0.4, { "Wind" } },
        { 0.0f, 3.0, 0.0, {} },
        { -1.0f, 3.0, 0.0, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "AttackSpeed " << c.attackSpeed);
        // Rebind has to come before SetFloat, because it puts AttackSpeed back to its default of
        // 1.
        animator.Rebind();
        animator.SetFloat("AttackSpeed", c.attackSpeed);
        Swing();
        log.Take();
        animator.Evaluate(c.seconds);
        EXPECT_NEAR(animator.GetNormalizedTime(), c.normalized, 1e-6);
        EXPECT_EQ(log.Take(), c.events);
    }
    animator.Rebind();
    animator.SetTrigger("Spin");
    animator.SetInteger("Power", 5);
    // One zero step follows two transitions in a row, Idle to Spin and Spin to Strong.
    animator.Evaluate(0);
    EXPECT_EQ(animator.GetCurrentStateName(), "Strong");
    EXPECT_FLOAT_EQ(animator.GetStateSpeed(), 2.0f);
    // Strong has a fixed speed of 2, so 0.25 s cover half of its 1 s clip.
    animator.Evaluate(0.25);
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.5, 1e-9);
}

TEST_F(AnimatorTest, NumberConditionsCompareWithTheirThreshold)
{
    struct Case {
        int power;
        bool strong;
    };
    // 4 equals the threshold and must not pass, which shows that the comparison is strict.
    for (const Case c : { Case { 5, true }, Case { 4, false }, Case { -3, false }, Case { 100, true } }) {
        SCOPED_TRACE(c.power);
        animator.Rebind();
        animator.SetTrigger("Spin");
        animator.Evaluate(0);
        // Set only after Spin is entered, so the condition is tried from a state that is already
        // playing.
        animator.SetInteger("Power", c.power);
        animator.Evaluate(0.1);
        EXPECT_EQ(animator.GetCurrentStateName(), c.strong ? "Strong" : "Spin");
    }
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateAndValues)
{
    animator.SetInteger("Power", 9);
    animator.SetFloat("AttackSpeed", 3.0f);
    animator.SetTrigger("Spin");
    animator.Evaluate(0.5);
    // Set after the last step, so both values are still pending when Rebind runs and have to be
    // cleared by it.
    animator.SetTrigger("Attack");
    animator.SetBool("IsDied", true);
    animator.Rebind();
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_DOUBLE_EQ(animator.GetNormalizedTime(), 0.0);
    EXPECT_EQ(animator.GetInteger("Power"), 2);
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), 1.0f);
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    EXPECT_FALSE(animator.GetBool("IsDied"));
    // Another step shows that neither the trigger nor the flag survived in a way that could still
    // move the state.
    animator.Evaluate(0.1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

// Attack is a trigger and Power an int, so these setters name a missing parameter or use the wrong
// type; no value may change or be converted.
TEST_F(AnimatorTest, UnknownParametersAndWrongTypesAreIgnored)
{
    animator.SetTrigger("Nope");
    animator.SetBool("Attack", true);
    animator.SetFloat("Power", 9.0f);
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    EXPECT_EQ(animator.GetInteger("Power"), 2);
    EXPECT_FALSE(animator.HasParameter("Nope"));
    EXPECT_TRUE(animator.HasParameter("Power"));
}

// Writes through one form and reads through the other, in both directions, so that separate
// storage for names and ids would show up.
TEST_F(AnimatorTest, IdsReachTheSameValuesAsTheirNames)
{
    animator.SetFloat(NameId::Of("AttackSpeed"), 2.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), 2.5f);
    animator.SetInteger("Power", 7);
    EXPECT_EQ(animator.GetInteger(NameId::Of("Power")), 7);
    EXPECT_TRUE(animator.HasParameter(NameId::Of("IsDied")));

    animator.SetBool(NameId::Of("IsDied"), true);
    EXPECT_TRUE(animator.GetBool("IsDied"));
    animator.Evaluate(0);
    EXPECT_EQ(animator.GetCurrentStateName(), "Die");

    // No step follows, so the animator stays in Die and the trigger stays pending; only the stored
    // values are compared.
    animator.SetBool("IsDied", false);
    animator.SetTrigger(NameId::Of("Attack"));
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));
    animator.ResetTrigger(NameId::Of("Attack"));
    EXPECT_FALSE(animator.IsTriggerSet(NameId::Of("Attack")));
}

// A misspelt or mistyped parameter is ignored with one warning naming it, the same
// whether it came as text or as an id.
TEST_F(AnimatorTest, BadParametersWarnTheSameByIdAndByName)
{
    // One mistake made through both overloads, with the single warning that each must log.
    struct Case {
        const char* Label;
        std::function<void(Animator&)> ByName;
        std::function<void(Animator&)> ById;
        const char* Warning;
    };
    const Case cases[] = {
        { "unknown trigger", [](Animator& a) { a.SetTrigger("Nope"); },
            [](Animator& a) { a.SetTrigger(NameId::Of("Nope")); },
            "animator on 'Hero': no parameter \"Nope\" in test/Hero" },
        { "bool set on a trigger", [](Animator& a) { a.SetBool("Attack", true); },
            [](Animator& a) { a.SetBool(NameId::Of("Attack"), true); },
            "animator on 'Hero': parameter \"Attack\" is a trigger, not a bool" },
        { "float read from an int", [](Animator& a) { EXPECT_EQ(a.GetFloat("Power"), 0.0f); },
            [](Animator& a) { EXPECT_EQ(a.GetFloat(NameId::Of("Power")), 0.0f); },
            "animator on 'Hero': parameter \"Power\" is a int, not a float" },
    };
    for (const Case& c : cases) {
        for (const bool byId : { false, true }) {
            SCOPED_TRACE(std::string(c.Label) + (byId ? " by id" : " by name"));
            // A new capture for each pass on the same animator, so the warning must come every
            // time and not just on the first mistake.
            Testing::CapturedLog captured;
            (byId ? c.ById : c.ByName)(animator);
            EXPECT_EQ(captured.Take(), (Names { c.Warning }));
            EXPECT_FALSE(animator.IsTriggerSet("Attack"));
            EXPECT_EQ(animator.GetInteger("Power"), 2);
        }
    }
}

// Both receivers sit on the same object, and each event reaches the one by its id and the other by
// its name.
TEST_F(AnimatorTest, ReceiversHearEachEventAsItsInternedId)
{
    auto& ids = object.AddComponent<IdLog>();
    Swing();
    animator.Evaluate(1.8);
    EXPECT_EQ(ids.Ids,
        (std::vector<NameId> { NameId::Of("Wind"), NameId::Of("Hit"), NameId::Of("Hit2"), NameId::Of("End") }));
    EXPECT_EQ(ids.ByName, 0);
    EXPECT_EQ(log.Take(), (Names { "Wind", "Hit", "Hit2", "End" })) << "receivers by name still hear the names";
}

TEST_F(AnimatorTest, AReceiverThatDisablesTheAnimatorEndsTheStep)
{
    // Hit2 lies at the same 0.5 s as Hit, so disabling the animator here must hold back even an
    // event due at the same moment.
    log.OnEvent = [&](std::string_view name) {
        if (name == "Hit") {
            animator.SetEnabled(false);
        }
    };
    world.Frames(1); // Start, joining the animation system
    Swing();
    // Time enough to finish the swing and return to Idle, had the animator stayed enabled.
    world.RunFor(2.0);
    EXPECT_EQ(log.Take(), (Names { "Wind", "Hit" }));
    EXPECT_EQ(animator.GetCurrentStateName(), "Swing");
}

TEST_F(AnimatorTest, AReceiverMayRestartTheStateFromAnEvent)
{
    int rebinds = 0;
    log.OnEvent = [&](std::string_view name) {
        // The counter limits the restart to the first Hit, so a repeated one could not rebind
        // endlessly.
        if (name == "Hit" && rebinds++ == 0) {
            animator.Rebind();
        }
    };
    Swing();
    // Hit2, End and the return to Idle would all fall within these 3 s; after the rebind no
    // trigger is set, so Idle simply stays.
    animator.Evaluate(3.0);
    EXPECT_EQ(log.Take(), (Names { "Wind", "Hit" })) << "the rest of the step is dropped with the old state";
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

TEST(AnimationSystem, AdvancesEnabledAnimatorsOnActiveObjectsByTheFrameTime)
{
    Testing::TestWorld world;
    auto& controllers = world->GetSystem<Engine::AnimatorControllers>();
    const auto& controller = controllers.Get("anim/Demo.controller.json");
    // The second Get must return the same object, which the addresses show.
    EXPECT_EQ(&controllers.Get("anim/Demo.controller.json"), &controller) << "loaded once per world";

    // Sets the trigger on every animator before any frame runs, so one that stays in Idle shows
    // that it was not advanced at all.
    auto make = [&](const char* name) -> Animator& {
        auto& object = world->CreateObject(name);
        auto& animator = object.AddComponent<Animator>();
        animator.SetController("anim/Demo.controller.json");
        animator.SetTrigger("Attack");
        return animator;
    };
    Animator& playing = make("Playing");
    Animator& disabled = make("Disabled");
    Animator& hidden = make("Hidden");
    disabled.SetEnabled(false);
    hidden.GetGameObject().SetActive(false);
    // Added before the first frame, so it misses no event.
    auto& events = playing.GetGameObject().AddComponent<Testing::EventLog>();

    world.RunFor(0.45);
    EXPECT_EQ(playing.GetCurrentStateName(), "Attack");
    EXPECT_EQ(events.Take(), (Names { "MakeDamage" }));
    EXPECT_EQ(disabled.GetCurrentStateName(), "Idle");
    EXPECT_EQ(hidden.GetCurrentStateName(), "Idle");
    // Only the playing animator is counted; the disabled one and the one on the inactive object
    // are not.
    EXPECT_EQ(world->GetSystem<Engine::Animation>().AnimatorCount(), 1u);

    world->GetClock().SetTimeScale(0.0);
    world.Frames(60);
    EXPECT_TRUE(events.Take().empty()) << "paused game time holds the animators";
    world->GetClock().SetTimeScale(1.0);
    // The paused frames added nothing, so this brings the clip to 0.45 + 0.3 = 0.75 s of game
    // time.
    world.RunFor(0.3);
    EXPECT_EQ(events.Take(), (Names { "AttackMotionEnd" }));
    EXPECT_EQ(playing.GetCurrentStateName(), "Idle");
}

} // namespace

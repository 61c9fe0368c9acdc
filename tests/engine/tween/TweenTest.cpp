/*
 * Plays tweens in a test world stepped by hand and checks the values they write, the callbacks
 * they run and when they stop counting as active. Most tests start a tween on the fixture's node,
 * advance the world by frames or seconds, then read the transform or a captured variable. A frame
 * lasts 1/60 s here, which the expected in-between values rely on. Tests that outlive a tween hold
 * a TweenHandle, while a plain Tween reference is used only as long as the tween has not been
 * removed. Two small components start or restart tweens from Update, to fix what is seen within
 * that same frame.
 */
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::LoopType;
using Engine::Space;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vec2;

// One object under a moved, scaled parent, so world and local values differ.
class TweenFixture : public testing::Test {
protected:
    // The node sits at local (1, 2) under a parent at (100, 50), so its world position is (101,
    // 52). A tween that mixed up the two spaces would miss its goal by the parent's offset.
    TweenFixture()
        : parent(world->CreateObject("Parent"))
        , node(parent.CreateChild("Node"))
        , tweens(world->GetSystem<Tweens>())
    {
        parent.GetTransform().SetLocalPosition({ 100.0f, 50.0f });
        node.GetTransform().SetLocalPosition({ 1.0f, 2.0f });
    }

    Vec2 Local() const { return node.GetTransform().GetLocalPosition(); }

    // Members are initialized in the order they are declared, so the world must stay first: the
    // three references below are taken from it.
    Testing::TestWorld world;
    GameObject& parent;
    GameObject& node;
    Tweens& tweens;
};

// Compares within a few units in the last place, so a tween has to land on its goal, not merely
// near it.
void ExpectVec(Vec2 actual, Vec2 expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

struct KindCase {
    const char* name;
    // Starts the tween under test. The last argument is where the setter kinds send their values;
    // the kinds that write a transform ignore it.
    std::function<Tween&(Tweens&, GameObject&, std::function<void(Vec2)>&)> make;
    // What the tween must have left behind when it ended.
    std::function<Vec2(GameObject&, Vec2 written)> read;
    Vec2 expected;
};

TEST_F(TweenFixture, EveryKindEndsExactlyOnItsGoal)
{
    // The goals are given in the space each tween works in. Moving only world x to 90 must keep
    // world y at 50 + 2 = 52, and moving only local y must keep local x at 1. Punches and shakes
    // have no goal of their own: they must return to the value they started from.
    const KindCase cases[] = {
        { "move world",
            [](Tweens& t, GameObject& o, auto&) -> Tween& {
                return t.Move(o, { 110.0f, 40.0f }, 0.5);
            },
            [](GameObject& o, Vec2) { return o.GetTransform().GetPosition(); }, { 110.0f, 40.0f } },
        { "move local",
            [](Tweens& t, GameObject& o, auto&) -> Tween& {
                return t.Move(o, { -3.0f, 4.0f }, 0.5, Space::Local);
            },
            [](GameObject& o, Vec2) { return o.GetTransform().GetLocalPosition(); }, { -3.0f, 4.0f } },
        { "move x keeps y", [](Tweens& t, GameObject& o, auto&) -> Tween& { return t.MoveX(o, 90.0f, 0.5); },
            [](GameObject& o, Vec2) { return o.GetTransform().GetPosition(); }, { 90.0f, 52.0f } },
        { "move y local keeps x",
            [](Tweens& t, GameObject& o, auto&) -> Tween& { return t.MoveY(o, 7.0f, 0.5, Space::Local); },
            [](GameObject& o, Vec2) { return o.GetTransform().GetLocalPosition(); }, { 1.0f, 7.0f } },
        { "scale",
            [](Tweens& t, GameObject& o, auto&) -> Tween& {
                return t.Scale(o, Vec2 { 2.0f, 0.5f }, 0.5);
            },
            [](GameObject& o, Vec2) { return o.GetTransform().GetLocalScale(); }, { 2.0f, 0.5f } },
        { "uniform scale", [](Tweens& t, GameObject& o, auto&) -> Tween& { return t.Scale(o, 1.4f, 0.5); },
            [](GameObject& o, Vec2) { return o.GetTransform().GetLocalScale(); }, { 1.4f, 1.4f } },
        { "rotate", [](Tweens& t, GameObject& o, auto&) -> Tween& { return t.Rotate(o, 270.0f, 0.5); },
            [](GameObject& o, Vec2) {
                // The angle is packed into x so that rotation fits the common Vec2 comparison. It
                // must read back as 270, not as the equal angle -90.
                return Vec2 { o.GetTransform().GetLocalRotation(), 0.0f };
            },
            { 270.0f, 0.0f } },
        { "float setter",
            [](Tweens& t, GameObject& o, std::function<void(Vec2)>& sink) -> Tween& {
                // Captures the sink by reference, which works because the tween ends within the
                // same pass of the loop that owns the sink.
                return t.To(o, 1.0f, 0.25f, 0.5, [&sink](float v) { sink({ v, 0.0f }); });
            },
            [](GameObject&, Vec2 written) { return written; }, { 0.25f, 0.0f } },
        { "vector setter",
            [](Tweens& t, GameObject& o, std::function<void(Vec2)>& sink) -> Tween& {
                return t.To(o, Vec2 { 0.0f, 0.0f }, Vec2 { -6.0f, 9.0f }, 0.5, sink);
            },
            [](GameObject&, Vec2 written) { return written; }, { -6.0f, 9.0f } },
        { "punch position",
            [](Tweens& t, GameObject& o, auto&) -> Tween& {
                return t.Punch(o, Engine::TransformProperty::Position, { 3.0f, 1.0f }, 0.5);
            },
            [](GameObject& o, Vec2) { return o.GetTransform().GetLocalPosition(); }, { 1.0f, 2.0f } },
        { "punch scale",
            [](Tweens& t, GameObject& o, auto&) -> Tween& {
                return t.Punch(o, Engine::TransformProperty::Scale, { 0.1f, 0.1f }, 0.2, 10, 1.0f);
            },
            [](GameObject& o, Vec2) { return o.GetTransform().GetLocalScale(); }, { 1.0f, 1.0f } },
        { "shake position",
            [](Tweens& t, GameObject& o, auto&) -> Tween& {
                return t.Shake(o, Engine::TransformProperty::Position, { 0.3f, 0.2f }, 0.1, 1, 10.0f, true);
            },
            [](GameObject& o, Vec2) { return o.GetTransform().GetLocalPosition(); }, { 1.0f, 2.0f } },
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, so no case starts from the scale, rotation or position
        // that an earlier one left.
        GameObject& target = parent.CreateChild(c.name);
        target.GetTransform().SetLocalPosition({ 1.0f, 2.0f });
        // A value no case expects, so a setter that is not called fails the comparison.
        Vec2 written { -1000.0f, -1000.0f };
        std::function<void(Vec2)> sink = [&written](Vec2 v) { written = v; };
        int completed = 0;
        Tween& tween = c.make(tweens, target, sink).OnComplete([&completed] { ++completed; });
        // After one frame even the shortest case, 0.1 s, must still be running; this catches
        // tweens that jump straight to their end.
        world.Frames(1);
        EXPECT_TRUE(tween.IsPlaying());
        // Outlasts the longest duration of 0.5 s, so the tween has ended by itself and its
        // completion has run.
        world.RunFor(0.6);
        ExpectVec(c.read(target, written), c.expected);
        EXPECT_EQ(completed, 1);
    }
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenFixture, LinearMoveIsHalfWayAtHalfTime)
{
    tweens.Move(node, { 11.0f, 2.0f }, 1.0, Space::Local).SetEase(Ease::Linear);
    world.RunFor(0.5);
    // Half of the way from 1 to 11 is 1 + 10 * 0.5 = 6; y has the same start and goal and must
    // stay at 2.
    ExpectVec(Local(), { 6.0f, 2.0f });
}

TEST_F(TweenFixture, OutQuartMoveIsFarAlongAtHalfTime)
{
    tweens.MoveX(node, 17.0f, 1.0, Space::Local).SetEase(Ease::OutQuart);
    world.RunFor(0.5);
    // OutQuart is at 0.9375 at half time, so x is 1 + 16 * 0.9375 = 16.
    EXPECT_FLOAT_EQ(Local().x, 1.0f + 16.0f * 0.9375f);
}

struct LoopCase {
    const char* name;
    // Total number of passes, the first one included; -1 repeats without end.
    int loops;
    LoopType type;
    double runFor;
    float expectedX;
};

TEST_F(TweenFixture, LoopsAndYoyoEndWhereTheirLastPassEnds)
{
    // Linear move of x from 0 to 10, 1 s a pass.
    const LoopCase cases[] = {
        { "restart x3 ends at goal", 3, LoopType::Restart, 3.5, 10.0f },
        { "yoyo x2 ends at start", 2, LoopType::Yoyo, 2.5, 0.0f },
        { "yoyo x3 ends at goal", 3, LoopType::Yoyo, 3.5, 10.0f },
        { "restart mid second pass", 3, LoopType::Restart, 1.25, 2.5f },
        { "yoyo mid second pass is on its way back", 2, LoopType::Yoyo, 1.25, 7.5f },
        { "infinite yoyo keeps going", -1, LoopType::Yoyo, 10.5, 5.0f },
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // MoveX starts from the current value, so the position left by the previous case has to be
        // reset before the tween is made.
        node.GetTransform().SetLocalPosition({ 0.0f, 0.0f });
        Engine::TweenHandle tween
            = tweens.MoveX(node, 10.0f, 1.0, Space::Local).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        world.RunFor(c.runFor);
        EXPECT_FLOAT_EQ(Local().x, c.expectedX);
        // Some cases stop in the middle of a pass and one has no end. Without the kill they would
        // go on writing x during the next case.
        tweens.Kill(node);
        EXPECT_FALSE(tween.IsActive());
        world.Frames(1);
    }
}

TEST_F(TweenFixture, InfiniteLoopNeverCompletesUntilToldTo)
{
    int completed = 0;
    Tween& tween = tweens.MoveX(node, 10.0f, 0.5, Space::Local).SetLoops(-1).OnComplete([&] { ++completed; });
    // That is 40 passes of 0.5 s, and the end of a pass alone must not count as completion.
    world.RunFor(20.0);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completed, 0);
    // With no last pass to jump to, completing by hand goes to the goal of the move and runs the
    // callback once.
    tween.Complete();
    EXPECT_FLOAT_EQ(Local().x, 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, RelativeAndFromTakeTheCurrentValueAsReference)
{
    node.GetTransform().SetLocalPosition({ 5.0f, 5.0f });
    // A relative goal is an offset from the start: (5, 5) plus (2, -1) gives (7, 4).
    tweens.Move(node, { 2.0f, -1.0f }, 0.5, Space::Local).SetRelative();
    world.RunFor(0.6);
    ExpectVec(Local(), { 7.0f, 4.0f });

    // From swaps the ends: the given value becomes the start and the current (7, 4) becomes the
    // goal.
    Engine::TweenHandle from = tweens.Move(node, { 0.0f, 0.0f }, 1.0, Space::Local).From().SetEase(Ease::Linear);
    world.Frames(1);
    EXPECT_NEAR(Local().x, 7.0f / 60.0f, 1e-4f); // starts at the given value, heads for (7, 4)
    world.RunFor(1.0);
    ExpectVec(Local(), { 7.0f, 4.0f });
    EXPECT_FALSE(from.IsActive());
}

TEST_F(TweenFixture, DelayHoldsTheValueAndReadsTheStartWhenItEnds)
{
    node.GetTransform().SetLocalPosition({ 0.0f, 0.0f });
    tweens.MoveX(node, 10.0f, 1.0, Space::Local).SetEase(Ease::Linear).SetDelay(0.5);
    world.RunFor(0.25);
    EXPECT_FLOAT_EQ(Local().x, 0.0f);
    // Moved by someone else during the delay: the tween starts from there.
    node.GetTransform().SetLocalPosition({ 4.0f, 0.0f });
    world.RunFor(0.75); // 0.5 s into the move
    EXPECT_FLOAT_EQ(Local().x, 7.0f);
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(Local().x, 10.0f);
}

struct EndCase {
    const char* name;
    std::function<void(Tween&)> end;
    float expectedX;
    int completes;
    int kills;
};

TEST_F(TweenFixture, CompleteAndKillRunTheirActionsOnce)
{
    // The tween is ended at half time, where x is 5. Completing jumps to 10 and runs both
    // callbacks, a plain kill stays at 5 and runs only OnKill. The rows with two calls show that
    // whichever call comes first decides and the second does nothing.
    const EndCase cases[] = {
        { "complete", [](Tween& t) { t.Complete(); }, 10.0f, 1, 1 },
        { "complete twice",
            [](Tween& t) {
                t.Complete();
                t.Complete();
            },
            10.0f, 1, 1 },
        { "kill", [](Tween& t) { t.Kill(); }, 5.0f, 0, 1 },
        { "kill completing", [](Tween& t) { t.Kill(true); }, 10.0f, 1, 1 },
        { "kill then complete",
            [](Tween& t) {
                t.Kill();
                t.Complete();
            },
            5.0f, 0, 1 },
        { "complete then kill",
            [](Tween& t) {
                t.Complete();
                t.Kill(true);
            },
            10.0f, 1, 1 },
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        node.GetTransform().SetLocalPosition({ 0.0f, 0.0f });
        int completes = 0;
        int kills = 0;
        Tween& tween = tweens.MoveX(node, 10.0f, 1.0, Space::Local)
                           .SetEase(Ease::Linear)
                           .OnComplete([&] { ++completes; })
                           .OnKill([&] { ++kills; });
        world.RunFor(0.5);
        c.end(tween);
        EXPECT_FALSE(tween.IsActive());
        // Longer than the 0.5 s that were left, so a tween that had not really stopped would move
        // x or run a callback again.
        world.RunFor(1.0);
        EXPECT_FLOAT_EQ(Local().x, c.expectedX);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, c.kills);
    }
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenFixture, CompleteDuringTheDelayJumpsToTheEnd)
{
    node.GetTransform().SetLocalPosition({ 3.0f, 0.0f });
    Tween& tween = tweens.MoveX(node, 1.0f, 0.5, Space::Local).SetRelative().SetDelay(2.0);
    world.Frames(1);
    // The start has not been read yet during the delay, so completing must read it first: 3 + 1 =
    // 4. Otherwise the relative goal would have no reference.
    tween.Complete();
    EXPECT_FLOAT_EQ(Local().x, 4.0f);
}

TEST_F(TweenFixture, ATweenOfADestroyedTargetEndsSilently)
{
    GameObject& doomed = world->CreateObject("Doomed");
    int calls = 0;
    // Handles instead of references, because the tweens are gone from the system by the time they
    // are asked.
    Engine::TweenHandle handle
        = tweens.Move(doomed, { 5.0f, 5.0f }, 1.0).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    // A tween owned by a component dies with the component's object too.
    Engine::Component& part = doomed.AddComponent<Engine::Component>();
    Engine::TweenHandle fade = tweens.To(part, 0.0f, 1.0f, 1.0, [&](float) { ++calls; }).OnKill([&] { ++calls; });
    world.Frames(3);
    // The fade's setter counts as a call too, so the three frames of normal running have to be
    // cleared.
    calls = 0;
    world->Destroy(doomed);
    world.Frames(1); // destroyed at this frame's safe point, after the tweens ran
    // The setter may still have run in the frame of the destruction. From here on nothing may be
    // called: no setter, no OnComplete and no OnKill.
    calls = 0;
    world.RunFor(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(handle.Get(), nullptr); // removed from the system
    handle.Kill(true); // harmless on a gone tween
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenFixture, ATweenKilledFromAnotherTweensCompletionStopsWhereItIs)
{
    GameObject& other = world->CreateObject("Other");
    int otherCompleted = 0;
    Engine::TweenHandle victim
        = tweens.MoveX(other, 100.0f, 1.0, Space::Local).SetEase(Ease::Linear).OnComplete([&] { ++otherCompleted; });
    // Set inside the callback and only compared with null afterwards, to prove that the callback
    // ran before the checks that depend on it.
    Tween* replacement = nullptr;
    tweens.MoveX(node, 10.0f, 0.25, Space::Local).OnComplete([&] {
        victim.Kill();
        // Killing the finishing tween's own target and starting a new tween are safe too.
        tweens.Kill(node);
        replacement = &tweens.MoveY(node, 9.0f, 0.25, Space::Local);
    });
    world.RunFor(0.25);
    const float frozenAt = other.GetTransform().GetLocalPosition().x;
    // The victim was made first and has already moved in the frame that kills it: 15 frames of 100
    // / 60 each make 25. One frame less would give about 23.3. The tolerance covers the summed
    // frame times.
    EXPECT_NEAR(frozenAt, 25.0f, 1e-3f);
    ASSERT_NE(replacement, nullptr);
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(other.GetTransform().GetLocalPosition().x, frozenAt);
    EXPECT_EQ(otherCompleted, 0);
    // The tween started inside the callback must survive the kill just before it, which ends only
    // what the node had at that moment.
    EXPECT_FLOAT_EQ(Local().y, 9.0f);
    EXPECT_FALSE(victim.IsActive());
}

TEST_F(TweenFixture, KillByTargetLeavesOtherTargetsRunning)
{
    GameObject& other = world->CreateObject("Other");
    Tween& a = tweens.MoveX(node, 10.0f, 1.0);
    Tween& b = tweens.Scale(node, 2.0f, 1.0);
    Tween& c = tweens.MoveX(other, 10.0f, 1.0);
    // Returns how many tweens it ended, here the move and the scale. Passing true completes them,
    // so the scale jumps to its goal at once.
    EXPECT_EQ(tweens.Kill(node, true), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsPlaying());
    ExpectVec(node.GetTransform().GetLocalScale(), { 2.0f, 2.0f });
    // The tweens ended above must not be counted again, even though no frame has run since.
    EXPECT_EQ(tweens.Kill(node), 0);
}

// Starts a tween in Update, as game components do.
class StartsAFade : public Engine::Component {
public:
    explicit StartsAFade(float& value)
        : _value(value)
    {
    }
    void Update() override
    {
        // Update runs each frame; without the flag a new fade would start each time and hold the
        // value near 2.
        if (!_started) {
            _started = true;
            // The component itself is the target, so the tween ends with it and the captured this
            // is not used after its destruction.
            GetWorld().GetSystem<Tweens>().To(*this, 2.0f, 4.0f, 1.0, [this](float v) { _value = v; });
        }
    }

private:
    float& _value;
    bool _started = false;
};

TEST_F(TweenFixture, ATweenMadeDuringAFrameStartsFromItsStartValue)
{
    float value = -1.0f;
    node.AddComponent<StartsAFade>(value);
    world.Frames(1);
    // The first frame shows the start value and uses up none of the duration. That is why exactly
    // 1 s more reaches 4.
    EXPECT_FLOAT_EQ(value, 2.0f);
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

// Restarts a kept tween from Update when told to.
class RestartsInUpdate : public Engine::Component {
public:
    explicit RestartsInUpdate(Engine::TweenHandle tween)
        : _tween(tween)
    {
    }
    void Update() override
    {
        // The flag is cleared before the restart, so one request gives one restart and the tween
        // can then play on.
        if (Restart) {
            Restart = false;
            _tween.Restart();
        }
    }
    bool Restart = false;

private:
    Engine::TweenHandle _tween;
};

TEST_F(TweenFixture, ARestartDuringAFrameShowsTheStartValueThatFrame)
{
    float value = -1.0f;
    Engine::TweenHandle tween
        = tweens.To(node, 0.0f, 6.0f, 1.0, [&value](float v) { value = v; }).SetEase(Ease::Linear).SetAutoKill(false);
    auto& restarter = node.AddComponent<RestartsInUpdate>(tween);
    world.RunFor(1.5);
    EXPECT_FLOAT_EQ(value, 6.0f);
    restarter.Restart = true;
    world.Frames(1);
    // The restart frame shows 0 and does not advance. The ten frames after it then give 6 * 10 /
    // 60 = 1.
    EXPECT_FLOAT_EQ(value, 0.0f);
    world.Frames(10);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, RestartingAKeptShakeDoesNotDrift)
{
    node.GetTransform().SetLocalPosition({ 1.0f, 2.0f });
    Engine::TweenHandle shake
        = tweens.Shake(node, Engine::TransformProperty::Position, { 0.3f, 0.2f }, 0.1, 30, 10.0f, true)
              .SetAutoKill(false);
    for (int hit = 0; hit < 4; ++hit) {
        world.Frames(2);
        EXPECT_NE(Local(), (Vec2 { 1.0f, 2.0f })) << "hit " << hit;
        // Restarted after 2 of its 6 frames, while the node is displaced. If the restart took that
        // displaced position as its new rest, each hit would push the node further from (1, 2).
        shake.Restart();
    }
    world.RunFor(0.2);
    ExpectVec(Local(), { 1.0f, 2.0f });
    // A kept tween that has finished is still active but no longer playing; only a restart makes
    // it play again.
    EXPECT_TRUE(shake.IsActive());
    EXPECT_FALSE(shake.IsPlaying());
    shake.Restart();
    EXPECT_TRUE(shake.IsPlaying());
}

// Many finished tweens kept for a restart, as every hero keeps its hit shake: they
// still count, answer a kill by target, end with their target, and each restart plays
// its tween again, however often the system tidies them away.
TEST_F(TweenFixture, KeptFinishedTweensStillAnswerKillsTargetsAndRestarts)
{
    constexpr int Count = 40;
    std::vector<GameObject*> targets;
    // Sized up front, because the setters hold a reference to the vector and write by index.
    std::vector<float> values(Count, -1.0f);
    std::vector<Engine::TweenHandle> handles;
    for (int i = 0; i < Count; ++i) {
        targets.push_back(&parent.CreateChild("Target"));
        handles.emplace_back(tweens.To(*targets.back(), 0.0f, 1.0f, 0.1, [&values, i](float v) { values[i] = v; })
                                 .SetEase(Ease::Linear)
                                 .SetAutoKill(false));
    }
    world.RunFor(0.2);
    EXPECT_EQ(tweens.ActiveCount(), Count);
    EXPECT_FLOAT_EQ(values[5], 1.0f);

    EXPECT_EQ(tweens.Kill(*targets[0]), 1);
    world->Destroy(*targets[1]);
    // Destruction takes effect at the end of a frame, so the count drops only after one has run.
    world.Frames(1);
    EXPECT_EQ(tweens.ActiveCount(), Count - 2);
    // Restarting through the handle of a killed tween, or of one whose target is gone, must do
    // nothing.
    handles[0].Restart();
    handles[1].Restart();
    EXPECT_FALSE(handles[0].IsPlaying());
    EXPECT_FALSE(handles[1].IsPlaying());

    for (int round = 0; round < 5; ++round) {
        for (int i = 2; i < Count; ++i) {
            handles[static_cast<std::size_t>(i)].Restart();
        }
        // Three of the six frames of a 0.1 s tween, so a restarted one is strictly between its
        // ends, while one that was not restarted would still read 1.
        world.Frames(3);
        EXPECT_GT(values[7], 0.0f) << "round " << round;
        EXPECT_LT(values[7], 1.0f) << "round " << round;
        world.RunFor(0.2);
        EXPECT_FLOAT_EQ(values[Count - 1], 1.0f) << "round " << round;
    }
    // Five rounds of finishing and restarting must neither lose a tween nor count one twice.
    EXPECT_EQ(tweens.ActiveCount(), Count - 2);
}

TEST_F(TweenFixture, PunchKicksToItsStrengthAndElasticityLimitsTheBackSwing)
{
    for (float elasticity : { 0.0f, 1.0f }) {
        SCOPED_TRACE(elasticity);
        node.GetTransform().SetLocalPosition({ 0.0f, 0.0f });
        tweens.Punch(node, Engine::TransformProperty::Position, { 2.0f, 0.0f }, 1.0, 3, elasticity);
        float most = 0.0f;
        float least = 0.0f;
        // Sixty frames cover the whole second. The peaks are sampled once a frame, so the highest
        // value may fall slightly short of 2, hence the tolerance.
        for (int frame = 0; frame < 60; ++frame) {
            world.Frames(1);
            most = std::max(most, Local().x);
            least = std::min(least, Local().x);
        }
        EXPECT_NEAR(most, 2.0f, 0.05f);
        // With elasticity 0 the punch must not cross to the far side at all; with 1 it must swing
        // back past half its strength.
        if (elasticity == 0.0f) {
            EXPECT_FLOAT_EQ(least, 0.0f);
        } else {
            EXPECT_LT(least, -1.0f);
        }
        // One more frame, so the end is reached even if the summed frame times fall just short of
        // 1 s.
        world.Frames(1);
        EXPECT_FLOAT_EQ(Local().x, 0.0f);
    }
}

// Builds its own world from the seed and records 30 frames, the whole 0.5 s of the shake. The node
// rests at the origin, so each recorded position is the offset itself.
std::vector<Vec2> ShakePath(std::uint64_t seed)
{
    Testing::TestWorld world(seed);
    GameObject& node = world->CreateObject("Node");
    world->GetSystem<Tweens>().Shake(node, Engine::TransformProperty::Position, { 0.3f, 0.2f }, 0.5, 20, 90.0f, false);
    std::vector<Vec2> path;
    for (int frame = 0; frame < 30; ++frame) {
        world.Frames(1);
        path.push_back(node.GetTransform().GetLocalPosition());
    }
    return path;
}

TEST(Shake, FollowsTheWorldsSeedAndStaysWithinItsStrength)
{
    const std::vector<Vec2> first = ShakePath(7);
    // Exact equality: the same seed must repeat the path bit for bit, with no tolerance.
    EXPECT_EQ(first, ShakePath(7));
    EXPECT_NE(first, ShakePath(8));
    for (Vec2 offset : first) {
        // Each offset lies on (or, between two offsets, inside) the strength ellipse.
        const float reach = (offset.x / 0.3f) * (offset.x / 0.3f) + (offset.y / 0.2f) * (offset.y / 0.2f);
        // The sum is 1 on the ellipse, as for (0.3, 0). Limiting each axis by itself would allow
        // (0.3, 0.2), which gives 2 and fails.
        EXPECT_LE(reach, 1.0f + 1e-4f);
    }
    EXPECT_EQ(first.back(), (Vec2 { 0.0f, 0.0f }));
}

} // namespace

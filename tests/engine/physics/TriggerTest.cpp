/*
 * Checks which enter and exit events trigger boxes send to their receivers, when they send them
 * and in what order. Tests place boxes in a world, change them, run a physics step or a frame, and
 * compare the lines the recorders wrote to a log. Moves and switches show up at the next step,
 * while destroying a box or unloading a scene is told within the frame. Taking the log empties it,
 * so each comparison covers just what happened since the one before.
 */
#include "TriggerRecorder.h"
#include "engine/core/Fatal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Vec2;
using Log = std::vector<std::string>;

class TriggerTest : public ::testing::Test {
protected:
    Log log; // outlives the world, whose teardown may still talk to receivers
    Testing::TestWorld world;

    // The collider is registered when it is added here, so the order of calls to this helper is
    // the order in which tests expect events for their boxes.
    GameObject& Box(std::string name, Vec2 position, int layer = 0, bool trigger = false, Vec2 size = { 1.0f, 1.0f })
    {
        GameObject& object = world->CreateObject(std::move(name));
        object.SetLayer(layer);
        object.GetTransform().SetLocalPosition(position);
        auto& collider = object.AddComponent<BoxCollider>();
        collider.SetSize(size);
        collider.SetTrigger(trigger);
        return object;
    }

    // The recorder writes to the shared log without its owner's name. With two triggers in a
    // world, only the order of the lines tells who heard what.
    GameObject& Trigger(std::string name, Vec2 position, int layer = 0, Vec2 size = { 1.0f, 1.0f })
    {
        GameObject& object = Box(std::move(name), position, layer, true, size);
        object.AddComponent<Testing::TriggerRecorder>(log);
        return object;
    }

    void Step() { world.PhysicsStep(); }

    // Leaves the log empty but in place, which matters because the recorders hold a reference to
    // it.
    Log Take() { return std::exchange(log, {}); }
};

TEST_F(TriggerTest, OverlapEntersOnceAndLeavingExitsOnce)
{
    Trigger("Sensor", { 0, 0 });
    GameObject& body = Box("Body", { 5, 0 });
    Step();
    EXPECT_TRUE(Take().empty());

    // Two steps with one expected line: a contact that goes on is not reported again.
    body.GetTransform().SetLocalPosition({ 0.5f, 0.2f });
    Step();
    Step();
    EXPECT_EQ(Take(), (Log { "+Body" }));

    // The sensor ends at x 0.5 and the body now begins at 1.0 - 0.5 = 0.5. At 0.9 it begins at
    // 0.4, and that overlap of 0.1 is enough to enter.
    body.GetTransform().SetLocalPosition({ 1.0f, 0 });
    Step();
    EXPECT_EQ(Take(), (Log { "-Body" })) << "boxes that only share an edge do not overlap";

    body.GetTransform().SetLocalPosition({ 0.9f, 0 });
    Step();
    EXPECT_EQ(Take(), (Log { "+Body" })) << "re-enter after exit";
}

TEST_F(TriggerTest, BodyLeavingPlayExitsAndComingBackEnters)
{
    struct Case {
        const char* name;
        std::function<void(GameObject&)> leave;
        std::function<void(GameObject&)> comeBack;
    };
    // Each way out has its matching way back, and the body never moves. The parent case shows that
    // being switched off from above counts as much as being switched off directly.
    const std::vector<Case> cases = {
        { "disable collider", [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); },
            [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(true); } },
        { "deactivate object", [](GameObject& o) { o.SetActive(false); }, [](GameObject& o) { o.SetActive(true); } },
        { "deactivate parent", [](GameObject& o) { o.GetParent()->SetActive(false); },
            [](GameObject& o) { o.GetParent()->SetActive(true); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the world so that it is destroyed after it; the recorder inside the
        // world refers to this log.
        Log events;
        Testing::TestWorld fresh;
        GameObject& sensor = fresh->CreateObject("Sensor");
        sensor.AddComponent<BoxCollider>().SetTrigger(true);
        sensor.AddComponent<Testing::TriggerRecorder>(events);
        GameObject& holder = fresh->CreateObject("Holder");
        GameObject& body = holder.CreateChild("Body");
        body.AddComponent<BoxCollider>();
        fresh.PhysicsStep();
        EXPECT_EQ(std::exchange(events, {}), (Log { "+Body" }));

        c.leave(body);
        fresh.PhysicsStep();
        EXPECT_EQ(std::exchange(events, {}), (Log { "-Body" }));
        // Letting time run on while the body is out must not repeat the exit.
        fresh.RunFor(0.1);
        EXPECT_TRUE(events.empty());

        c.comeBack(body);
        fresh.PhysicsStep();
        EXPECT_EQ(std::exchange(events, {}), (Log { "+Body" }));
    }
}

TEST_F(TriggerTest, LeavingAndComingBackBetweenStepsIsAnExitThenAnEnter)
{
    Trigger("Sensor", { 0, 0 });
    GameObject& body = Box("Body", { 0, 0 });
    Step();
    Take();
    // At the step the body is active and in the same place as before, so comparing overlaps alone
    // would show no change. The interruption must still be told as an exit and a new enter.
    body.SetActive(false);
    body.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Log { "-Body", "+Body" }));
}

TEST_F(TriggerTest, TriggerDisabledAndEnabledAgainReportsItsBodiesAfresh)
{
    GameObject& sensor = Trigger("Sensor", { 0, 0 });
    Box("Body", { 0, 0 });
    Step();
    Take();
    auto& collider = *sensor.GetComponent<BoxCollider>();
    // Only the collider is switched off. The recorder stays enabled, so it can still hear the exit
    // its own trigger causes.
    collider.SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Log { "-Body" }));
    collider.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Log { "+Body" }));
}

TEST_F(TriggerTest, DestroyedBoxExitsAtTheSafePointWhileStillAlive)
{
    GameObject& sensor = Trigger("Sensor", { 0, 0 });
    GameObject& body = Box("Body", { 0, 0 });
    GameObject& watcher = Trigger("Watcher", { 0, 0 });
    Step();
    // Sensor's two enters come first, then Watcher's two. Within each pair the other boxes follow
    // the order in which they were added.
    EXPECT_EQ(Take(), (Log { "+Body", "+Watcher", "+Sensor", "+Body" }));

    std::vector<bool> otherWasActive;
    // Only Sensor's recorder gets this action, so one entry is expected although two exits are
    // heard. The entry is false: the destroyed object can still be reached during the call but is
    // already inactive.
    sensor.GetComponent<Testing::TriggerRecorder>()->OnExit
        = [&](BoxCollider& other) { otherWasActive.push_back(other.GetGameObject().IsActiveInHierarchy()); };
    world->Destroy(body);
    world.Frames(1);
    EXPECT_EQ(Take(), (Log { "-Body", "-Body" })) << "both triggers hear the exit in the frame of the destroy";
    EXPECT_EQ(otherWasActive, (std::vector<bool> { false }));
    // The exits were told in the frame of the destroy, and a later step must not tell them again.
    Step();
    EXPECT_TRUE(Take().empty());

    // A trigger that loses only its collider tells its still-live receivers.
    world->Destroy(*watcher.GetComponent<BoxCollider>());
    // Sensor's recorder writes the first line and Watcher's the second. Watcher keeps its object
    // and its recorder, so it still hears that its trigger let go.
    world.Frames(1);
    EXPECT_EQ(Take(), (Log { "-Watcher", "-Sensor" }));
    EXPECT_EQ(world->GetSystem<Engine::Physics2D>().ContactCount(), 0u);
}

TEST_F(TriggerTest, ABoxInAFreedSlotStartsApartAndHeldContactsOutlastAGrowingWorld)
{
    auto& physics = world->GetSystem<Engine::Physics2D>();
    GameObject& sensor = Trigger("Sensor", { 0, 0 });
    GameObject& held = Box("Held", { 0.2f, 0 });
    GameObject& gone = Box("Gone", { -0.2f, 0 });
    Step();
    EXPECT_EQ(Take(), (Log { "+Held", "+Gone" }));

    world->Destroy(gone);
    world.Frames(1);
    EXPECT_EQ(Take(), (Log { "-Gone" }));
    // Made after the destroy, it may take the freed place; it is far from the sensor.
    GameObject& fresh = Box("Fresh", { 9, 0 });
    // Fresh must not inherit the contact Gone had with the sensor, even if it is stored in the
    // same place.
    Step();
    EXPECT_TRUE(Take().empty());
    const auto& sensorBox = *sensor.GetComponent<BoxCollider>();
    EXPECT_FALSE(physics.IsTouching(sensorBox, *fresh.GetComponent<BoxCollider>()));

    // Hundreds more boxes while a contact is held: it is neither lost nor told again.
    for (int i = 0; i < 300; ++i) {
        // The crowd stands at x 20 to 319, clear of the sensor, so it adds boxes but no contacts.
        Box("Crowd", { 20.0f + static_cast<float>(i), 0 });
    }
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(physics.IsTouching(sensorBox, *held.GetComponent<BoxCollider>()));
    EXPECT_EQ(physics.ContactCount(), 1u);

    // Fresh and Held swap places, which shows that both are still tracked correctly after the
    // growth. The exit is told before the enter.
    fresh.GetTransform().SetLocalPosition({ 0, 0 });
    held.GetTransform().SetLocalPosition({ 9, 0 });
    Step();
    EXPECT_EQ(Take(), (Log { "-Held", "+Fresh" }));
}

TEST_F(TriggerTest, AnUnloadedSceneTellsOnlyTheReceiversOutsideIt)
{
    GameObject& keeper = Trigger("Keeper", { 0, 0 });
    world->DontDestroyOnLoad(keeper);
    Trigger("Local", { 0, 0 });
    Box("Body", { 0, 0 });
    Step();
    // Keeper and Local each see the other and Body, which makes four enters.
    EXPECT_EQ(Take().size(), 4u);

    world->GetScenes().Register(1, "next", [](Engine::World&, Engine::Scene&) {});
    world->GetScenes().LoadScene(1);
    world.Frames(1);
    // Both lines come from Keeper, which outlives the scene. Local held contacts with Keeper and
    // Body too, but its receiver goes with the scene and is told nothing.
    EXPECT_EQ(Take(), (Log { "-Local", "-Body" }));
    EXPECT_EQ(world->GetSystem<Engine::Physics2D>().ContactCount(), 0u);
}

TEST_F(TriggerTest, LayerMatrixDecidesWhoSeesWhom)
{
    struct Case {
        int triggerLayer;
        int bodyLayer;
        bool reported;
    };
    // The lane's rule: attack boxes 7 and 9 see the other side's bodies 8 and 6 only.
    const std::vector<Case> cases = {
        { 7, 8, true },
        { 9, 6, true },
        { 7, 6, false },
        { 9, 8, false },
        { 7, 9, false },
        { 6, 8, false },
        { 0, 0, false },
        { 31, 31, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.triggerLayer << " sees " << c.bodyLayer);
        Log events;
        Testing::TestWorld fresh;
        auto& matrix = fresh->GetSystem<Engine::Physics2D>().GetLayerMatrix();
        matrix.SetAll(false);
        // The pairs are given as body then trigger, the reverse of the case table, so the cases
        // pass only if the matrix treats both orders alike.
        matrix.SetCollision(8, 7, true);
        matrix.SetCollision(6, 9, true);
        EXPECT_EQ(matrix.Sees(7, 8), matrix.Sees(8, 7));
        GameObject& sensor = fresh->CreateObject("Sensor");
        sensor.SetLayer(c.triggerLayer);
        sensor.AddComponent<BoxCollider>().SetTrigger(true);
        sensor.AddComponent<Testing::TriggerRecorder>(events);
        GameObject& body = fresh->CreateObject("Body");
        body.SetLayer(c.bodyLayer);
        body.AddComponent<BoxCollider>();
        fresh.PhysicsStep();
        // The boxes overlap at the origin in each case, so only the matrix can keep the log empty.
        EXPECT_EQ(events, c.reported ? Log { "+Body" } : Log {});
    }
}

TEST_F(TriggerTest, BodyMovedToAnUnseenLayerExitsAndToASeenOneStays)
{
    // Just this pair is switched off. The test relies on layer 3 seeing 5 and 6 by default.
    world->GetSystem<Engine::Physics2D>().GetLayerMatrix().SetCollision(3, 4, false);
    Trigger("Sensor", { 0, 0 }, 3);
    GameObject& body = Box("Body", { 0, 0 }, 5);
    Step();
    EXPECT_EQ(Take(), (Log { "+Body" }));
    body.SetLayer(6);
    Step();
    EXPECT_TRUE(Take().empty()) << "a move to another seen layer keeps the contact";
    body.SetLayer(4);
    Step();
    EXPECT_EQ(Take(), (Log { "-Body" }));
}

TEST_F(TriggerTest, LayersOutsideTheRangeAreFatal)
{
    auto& matrix = world->GetSystem<Engine::Physics2D>().GetLayerMatrix();
    // Layers run from 0 to 31. The calls try the first value above, one below and one far above,
    // in either argument, for writing and for reading.
    EXPECT_THROW(matrix.SetCollision(32, 0, true), Engine::FatalError);
    EXPECT_THROW(matrix.SetCollision(0, -1, true), Engine::FatalError);
    EXPECT_THROW((void)matrix.Sees(40, 1), Engine::FatalError);
}

TEST_F(TriggerTest, PlainBoxesReportNothingAndTriggersSeeEachOther)
{
    GameObject& a = Box("A", { 0, 0 });
    a.AddComponent<Testing::TriggerRecorder>(log);
    Box("B", { 0, 0 }).AddComponent<Testing::TriggerRecorder>(log);
    Step();
    EXPECT_TRUE(Take().empty());

    // A and B both have recorders, but only A is a trigger now, so only A hears of the overlap
    // that was there all along.
    a.GetComponent<BoxCollider>()->SetTrigger(true);
    Step();
    EXPECT_EQ(Take(), (Log { "+B" }));
    Trigger("C", { 0.5f, 0 });
    Step();
    // A, registered first, hears C; then C hears A and B. B is still plain and hears nothing.
    EXPECT_EQ(Take(), (Log { "+C", "+A", "+B" }));
    a.GetComponent<BoxCollider>()->SetTrigger(false);
    Step();
    // Both lines are A letting go. C still holds A, which it sees whether A is a trigger or not,
    // so there is no exit for A.
    EXPECT_EQ(Take(), (Log { "-B", "-C" }));
}

TEST_F(TriggerTest, EventsFollowRegistrationOrderWithExitsFirst)
{
    GameObject& second = world->CreateObject("Second");
    GameObject& first = world->CreateObject("First");
    // Registration is the collider's first wake, not the object's creation.
    for (GameObject* owner : { &first, &second }) {
        auto& collider = owner->AddComponent<BoxCollider>();
        collider.SetTrigger(true);
        collider.SetSize({ 10, 1 });
        // Both triggers hear the same bodies in one log, so here the lines need the owner's name.
        owner->AddComponent<Testing::TriggerRecorder>(log, true);
        owner->GetTransform().SetLocalPosition({ 0, 5 });
    }
    GameObject& leaving = Box("Leaving", { 0, 0 });
    GameObject& y = Box("Y", { 30, 0 });
    GameObject& x = Box("X", { 20, 0 });
    first.GetTransform().SetLocalPosition({ 0, 0 });
    second.GetTransform().SetLocalPosition({ 0, 0 });
    // Both triggers are 10 wide and cover x -5 to 5, so this step gives each of them Leaving,
    // while X at 20 and Y at 30 stay out.
    Step();
    Take();

    // One step: both triggers lose one body and gain two, which arrive far apart in x
    // and in the opposite order of their registration.
    leaving.GetTransform().SetLocalPosition({ 0, 10 });
    y.GetTransform().SetLocalPosition({ -3, 0 });
    x.GetTransform().SetLocalPosition({ 3, 0 });
    Step();
    // All exits come before any enter. Within each group the triggers go in registration order,
    // and for each trigger so do the bodies: Y was added before X.
    EXPECT_EQ(Take(), (Log { "First:-Leaving", "Second:-Leaving", "First:+Y", "First:+X", "Second:+Y", "Second:+X" }));
}

TEST_F(TriggerTest, ReceiversMayDisableAndDestroyBoxesWhileTold)
{
    GameObject& sensor = Trigger("Sensor", { 0, 0 });
    GameObject& a = Box("A", { 3, 0 });
    GameObject& b = Box("B", { 3, 0 });
    GameObject& c = Box("C", { 3, 0 });
    Step();
    auto& recorder = *sensor.GetComponent<Testing::TriggerRecorder>();
    // Runs inside the step, on the first enter, while those for B and C are still waiting to be
    // told.
    recorder.OnEnter = [&](BoxCollider& other) {
        if (&other.GetGameObject() == &a) {
            world->Destroy(b);
            c.GetComponent<BoxCollider>()->SetEnabled(false);
            sensor.GetComponent<BoxCollider>()->SetEnabled(false);
            a.SetActive(false);
        }
    };
    for (GameObject* o : { &a, &b, &c }) {
        o->GetTransform().SetLocalPosition({ 0, 0 });
    }
    Step();
    // The step's detection was complete before the first call, so all three enters
    // arrive; what the receiver changed shows as exits: B at the safe point, the rest
    // at the next step, where the disabled sensor lets go of what it still held.
    EXPECT_EQ(Take(), (Log { "+A", "+B", "+C", "-B" }));
    recorder.OnEnter = nullptr;
    Step();
    EXPECT_EQ(Take(), (Log { "-A", "-C" }));
    sensor.GetComponent<BoxCollider>()->SetEnabled(true);
    c.GetComponent<BoxCollider>()->SetEnabled(true);
    Step();
    // Only C comes back: A is still inactive and B was destroyed.
    EXPECT_EQ(Take(), (Log { "+C" }));
}

TEST_F(TriggerTest, DisabledReceiversHearNothing)
{
    GameObject& sensor = Trigger("Sensor", { 0, 0 });
    sensor.GetComponent<Testing::TriggerRecorder>()->SetEnabled(false);
    Box("Body", { 0, 0 });
    Step();
    EXPECT_TRUE(Take().empty());
    // The contact itself is tracked as usual, because the collider is enabled; switching off the
    // recorder only stops the calls to it.
    EXPECT_TRUE(world->GetSystem<Engine::Physics2D>().IsTouching(
        *sensor.GetComponent<BoxCollider>(), *world->Find("Body")->GetComponent<BoxCollider>()));
}

} // namespace

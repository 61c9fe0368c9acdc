#include "TriggerRecorder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

// Physics keeps each box's world bounds between steps and measures a box again only
// after its transform, an ancestor's transform or its own settings changed. These
// cases change a box that is at rest in every way that must still reach the step.

namespace {

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Vec2;
using Log = std::vector<std::string>;

// A sensor at the origin under its own rig, and a body three levels down
// (Grand/Parent/Body) five units to its right; both measured once and at rest.
struct Lane {
    Log log;
    Testing::TestWorld world;
    GameObject& rig = world->CreateObject("Rig");
    GameObject& sensor = rig.CreateChild("Sensor");
    GameObject& grand = world->CreateObject("Grand");
    GameObject& parent = grand.CreateChild("Parent");
    GameObject& body = parent.CreateChild("Body");

    Lane()
    {
        sensor.AddComponent<BoxCollider>().SetTrigger(true);
        sensor.AddComponent<Testing::TriggerRecorder>(log);
        body.AddComponent<BoxCollider>();
        body.GetTransform().SetLocalPosition({ 5, 0 });
        world.PhysicsStep();
        world.PhysicsStep();
    }

    BoxCollider& SensorBox() { return *sensor.GetComponent<BoxCollider>(); }
    BoxCollider& BodyBox() { return *body.GetComponent<BoxCollider>(); }
    Log Step()
    {
        world.PhysicsStep();
        return std::exchange(log, {});
    }
};

TEST(KeptBounds, AChangeAboveOrOnABoxAtRestReachesTheNextStep)
{
    struct Case {
        const char* name;
        std::function<void(Lane&)> change;
        Log expected;
    };
    const std::vector<Case> cases = {
        { "parent moves it in",
            [](Lane& l) {
                l.parent.GetTransform().SetLocalPosition({ -5, 0 });
            },
            { "+Body" } },
        { "grandparent moves it in",
            [](Lane& l) {
                l.grand.GetTransform().SetLocalPosition({ -4.6f, 0.3f });
            },
            { "+Body" } },
        { "grandparent scales it in",
            [](Lane& l) {
                l.grand.GetTransform().SetLocalScale({ 0.1f, 0.1f });
            },
            { "+Body" } },
        { "the sensor's rig moves onto it",
            [](Lane& l) {
                l.rig.GetTransform().SetLocalPosition({ 5, 0 });
            },
            { "+Body" } },
        { "moved in and back out before the step",
            [](Lane& l) {
                l.parent.GetTransform().SetLocalPosition({ -5, 0 });
                l.parent.GetTransform().SetLocalPosition({ 0, 0 });
            },
            {} },
        { "moved in after its world position was read",
            [](Lane& l) {
                l.parent.GetTransform().SetLocalPosition({ 1, 0 });
                EXPECT_EQ(l.body.GetTransform().GetPosition(), (Vec2 { 6, 0 }));
                l.parent.GetTransform().SetLocalPosition({ -5, 0 });
            },
            { "+Body" } },
        { "own move cancelled by the parent's",
            [](Lane& l) {
                l.body.GetTransform().SetLocalPosition({ 0, 0 });
                l.parent.GetTransform().SetLocalPosition({ 5, 0 });
            },
            {} },
        { "grown to reach",
            [](Lane& l) {
                l.BodyBox().SetSize({ 9.5f, 1 });
            },
            { "+Body" } },
        { "offset onto it",
            [](Lane& l) {
                l.BodyBox().SetOffset({ -4.5f, 0 });
            },
            { "+Body" } },
        { "reparented under a holder by the sensor",
            [](Lane& l) {
                GameObject& near = l.world->CreateObject("Near");
                near.GetTransform().SetLocalPosition({ -5.5f, 0 });
                l.body.SetParent(&near);
            },
            { "+Body" } },
        { "reparented keeping its world position",
            [](Lane& l) {
                GameObject& near = l.world->CreateObject("Near");
                near.GetTransform().SetLocalPosition({ -5.5f, 0 });
                l.body.SetParent(&near, true);
            },
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lane lane;
        ASSERT_TRUE(lane.log.empty());
        c.change(lane);
        EXPECT_EQ(lane.Step(), c.expected);
        EXPECT_EQ(lane.world->GetSystem<Engine::Physics2D>().IsTouching(lane.SensorBox(), lane.BodyBox()),
            !c.expected.empty());
    }
}

// Whether a box is a trigger is part of what a step keeps for it, so turning a box
// at rest into a trigger or back must show although nothing moved.
TEST(KeptBounds, ABoxAtRestThatBecomesATriggerOrStopsBeingOneIsHeard)
{
    Lane lane;
    lane.parent.GetTransform().SetLocalPosition({ -5, 0 });
    ASSERT_EQ(lane.Step(), (Log { "+Body" }));

    Log bodyLog;
    lane.body.AddComponent<Testing::TriggerRecorder>(bodyLog);
    lane.BodyBox().SetTrigger(true);
    EXPECT_TRUE(lane.Step().empty()) << "the sensor still holds the body";
    EXPECT_EQ(bodyLog, (Log { "+Sensor" }));

    lane.SensorBox().SetTrigger(false);
    EXPECT_EQ(lane.Step(), (Log { "-Body" })) << "a trigger turned plain lets go of what it held";
    lane.SensorBox().SetTrigger(true);
    EXPECT_EQ(lane.Step(), (Log { "+Body" }));
}

// A receiver that moves boxes while it is told: the step's detection was over, so the
// change shows at the next step, measured from where the box went.
TEST(KeptBounds, BoxesMovedOrReparentedWhileToldAreMeasuredAtTheNextStep)
{
    Lane lane;
    GameObject& far = lane.world->CreateObject("Far");
    far.GetTransform().SetLocalPosition({ 50, 0 });
    auto& recorder = *lane.sensor.GetComponent<Testing::TriggerRecorder>();
    recorder.OnEnter = [&](BoxCollider& other) { other.GetGameObject().SetParent(&far); };
    recorder.OnExit = [&](BoxCollider&) { lane.grand.GetTransform().SetLocalPosition({ 0.5f, 0 }); };
    lane.parent.GetTransform().SetLocalPosition({ -5, 0 });
    EXPECT_EQ(lane.Step(), (Log { "+Body" }));
    EXPECT_EQ(lane.Step(), (Log { "-Body" })) << "reparented far away while told";

    // The exit moved the grandparent while the body hung elsewhere; back under its old
    // parent the body sits at 0.5 - 5 + 5.
    recorder.OnEnter = nullptr;
    recorder.OnExit = nullptr;
    lane.body.SetParent(&lane.parent);
    EXPECT_EQ(lane.Step(), (Log { "+Body" }));
    EXPECT_FLOAT_EQ(lane.BodyBox().GetWorldBounds().Center().x, 0.5f);
}

} // namespace

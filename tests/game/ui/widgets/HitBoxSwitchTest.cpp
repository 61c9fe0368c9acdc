/*
 * Checks that a player preference turns the collider outlines on and off while frames run. The
 * fixture puts a trigger, a solid body and an inactive collider into one world, next to the
 * component under test. Each test writes the preference, runs a frame so the component can act on
 * it, then asks the world's outline system what it shows.
 */
#include "game/ui/widgets/HitBoxSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderOutlines.h"
#include "game/values/PlayerPrefKey.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A lane with a unit's sensor (a trigger), its body, and a body of a unit put away.
class HitBoxSwitchTest : public testing::Test {
protected:
    HitBoxSwitchTest()
    {
        Engine::GameObject& unit = world->CreateObject("Unit");
        unit.GetTransform().SetPosition({ 2.0f, 1.0f });
        auto& sensor = unit.AddComponent<Engine::BoxCollider>();
        sensor.SetTrigger(true);
        sensor.SetSize({ 4.0f, 1.0f });
        sensor.SetOffset({ 1.0f, 0.0f });
        unit.CreateChild("Body").AddComponent<Engine::BoxCollider>().SetSize({ 1.0f, 2.0f });
        Engine::GameObject& pooled = world->CreateObject("Pooled");
        pooled.AddComponent<Engine::BoxCollider>();
        pooled.SetActive(false);
        world->CreateObject("Battle").AddComponent<UI::HitBoxSwitch>();
    }

    void Switch(int on) { world->GetPreferences().SetInt(Values::PlayerPrefKey::hitBoxes, on); }
    Engine::ColliderOutlines& Outlines() { return world->GetSystem<Engine::ColliderOutlines>(); }

    Testing::TestWorld world;
};

TEST_F(HitBoxSwitchTest, TheConsoleSwitchOutlinesTheTriggersAndBodiesInPlay)
{
    world.Frames(1);
    EXPECT_FALSE(Outlines().Shown) << "off until the console turns it on";

    Switch(1);
    world.Frames(1);
    ASSERT_TRUE(Outlines().Shown);
    const auto boxes = Outlines().Collect();
    ASSERT_EQ(boxes.size(), 2u) << "the put-away unit's box is not in play";
    EXPECT_TRUE(boxes[0].Trigger);
    // The sensor's middle is the unit's x plus its offset, 2 + 1 = 3, and half its width is 2, so
    // it spans 1 to 5.
    EXPECT_FLOAT_EQ(boxes[0].Box.MinX, 1.0f);
    EXPECT_FLOAT_EQ(boxes[0].Box.MaxX, 5.0f);
    EXPECT_FALSE(boxes[1].Trigger);
    // The body has no position of its own, so it is centred on the unit's y of 1; a height of 2
    // gives 0 to 2.
    EXPECT_FLOAT_EQ(boxes[1].Box.MinY, 0.0f);
    EXPECT_FLOAT_EQ(boxes[1].Box.MaxY, 2.0f);

    Switch(0);
    world.Frames(1);
    EXPECT_FALSE(Outlines().Shown) << "flipped off in the middle of a match";
}

TEST_F(HitBoxSwitchTest, TheOutlinesGoWithTheBattle)
{
    Switch(1);
    world.Frames(1);
    ASSERT_TRUE(Outlines().Shown);
    // No frame runs after this, so deactivating the object must itself take the outlines away.
    world->Find("Battle")->SetActive(false);
    EXPECT_FALSE(Outlines().Shown) << "the lobby after a match draws no boxes";
}

} // namespace

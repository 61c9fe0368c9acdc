/*
 * Plays a one-second clip through an Animator and checks where UnitAnimationEvents sends each clip
 * event. Shared events act on the animator's parameters, other names are offered to OnBattleEvent,
 * and a name refused there ends up as a log warning. The two cases run the same clip with
 * isNotBattle off and on, so the differences in the results come from that flag alone.
 */
#include "game/battle/units/UnitAnimationEvents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/GameObject.h"
#include "engine/core/NameId.h"
#include "support/CapturedLog.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// One clip with the shared events, one the unit knows ("Strike") and one nobody knows.
constexpr const char* Controller = R"({
  "parameters": [
    { "name": "UIIsAttack", "type": "bool" },
    { "name": "StackedAttack", "type": "bool" },
    { "name": "Attack", "type": "trigger" }
  ],
  "clips": [
    { "name": "Show", "length": 1.0, "events": [
        { "name": "ChangeUIAnimationToAttack", "time": 0.1 }, { "name": "Strike", "time": 0.2 },
        { "name": "Bogus", "time": 0.3 }, { "name": "CheckAttack", "time": 0.4 } ] }
  ],
  "states": [ { "name": "Show", "clip": "Show" } ]
})";

class StrikingUnit final : public Game::Battle::UnitAnimationEvents {
public:
    Names Heard;

protected:
    // The return value tells the base class whether the name was known. Strike is recorded and
    // accepted; Bogus gets false, which leads to the expected warning in battle.
    bool OnBattleEvent(Engine::NameId name) override
    {
        if (name != Engine::NameId::Of("Strike")) {
            return false;
        }
        Heard.emplace_back(name.View());
        return true;
    }
    void FindUnit() override { }
};

struct EventsCase {
    const char* Name;
    bool IsNotBattle;
    Names Battle;
    Names Warnings;
    bool AttackAgain;
};

class UnitAnimationEventsTest : public testing::TestWithParam<EventsCase> { };

// A copy on a menu screen follows the menu events only; a battle unit also hears its
// own events, warns about unknown ones and fires a queued attack again.
TEST_P(UnitAnimationEventsTest, SortsTheClipEventsOfItsAnimator)
{
    const EventsCase& c = GetParam();
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("Hero");
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(world->GetSystem<Engine::AnimatorControllers>().Add("test/Unit", Controller));
    auto& unit = object.AddComponent<StrikingUnit>();
    unit.isNotBattle = c.IsNotBattle;
    // Stands for an attack queued during the clip; CheckAttack at 0.4 turns it into the Attack
    // trigger, but only for a battle unit.
    animator.SetBool("StackedAttack", true);

    Testing::CapturedLog captured;
    // One step over the whole clip passes the events at 0.1, 0.2, 0.3 and 0.4.
    animator.Evaluate(1.0);
    EXPECT_TRUE(animator.GetBool("UIIsAttack"));
    EXPECT_EQ(unit.Heard, c.Battle);
    EXPECT_EQ(captured.Take(), c.Warnings);
    // The controller has a single state and no transitions, so nothing uses up the trigger before
    // it is read here.
    EXPECT_EQ(animator.IsTriggerSet("Attack"), c.AttackAgain);
}

// On a menu both Strike and Bogus are dropped without a warning, while UIIsAttack is still set in
// both cases.
INSTANTIATE_TEST_SUITE_P(Units, UnitAnimationEventsTest,
    testing::Values(
        EventsCase { "InBattle", false, { "Strike" }, { "'Hero' got the unknown clip event 'Bogus'" }, true },
        EventsCase { "OnAMenu", true, {}, {}, false }),
    [](const testing::TestParamInfo<EventsCase>& info) { return std::string(info.param.Name); });

} // namespace

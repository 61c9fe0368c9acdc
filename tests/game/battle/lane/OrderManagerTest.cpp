/*
 * Checks how heroes standing close together share a spot on the lane. The OrderManager groups them
 * into stacks by x and gives each a row; the row sets the hero's height, and only row 0 keeps its
 * body collider on. The parameterised test plays a list of joins and departures through the
 * Positioner and then inspects all units at once, while the last test calls the manager directly.
 */
#include "game/battle/lane/OrderManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/lane/Positioner.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Battle::OrderManager;
using Game::Battle::Positioner;

// Unit counts from 0 in the order the test creates the units. The unit is moved to X first and
// then joins or leaves there, so a departure can be asked for away from the unit's stack.
struct Step {
    int Unit;
    float X;
    bool IsAdd;
};

// Orders is indexed by unit, not by row, and needs an entry for each of the Units. A departed unit
// ends with 0 as well, so a 0 means either the front row or gone.
struct StackCase {
    const char* Name;
    int Units;
    std::vector<Step> Steps;
    std::vector<int> Orders; // every unit's row afterwards
    std::size_t Stacks;
};

class StandingStacks : public testing::TestWithParam<StackCase> {
protected:
    Testing::TestWorld _world;

    // The child's name matters: the test finds the collider by it to see whether the body is on.
    Positioner& MakeUnit(int index)
    {
        Engine::GameObject& unit = _world->CreateObject("Unit" + std::to_string(index));
        unit.CreateChild("BodyCollider").AddComponent<Engine::BoxCollider>();
        return unit.AddComponent<Positioner>();
    }
};

TEST_P(StandingStacks, RowsAndDepartures)
{
    const StackCase& c = GetParam();
    // Starts from no stacks, so the final stack count comes from this case's steps alone.
    OrderManager::Instance(_world.World()).ResetGame();
    std::vector<Positioner*> units;
    for (int i = 0; i < c.Units; ++i) {
        units.push_back(&MakeUnit(i));
    }
    for (const Step& step : c.Steps) {
        Positioner& unit = *units.at(static_cast<std::size_t>(step.Unit));
        // Only x is replaced. The height stays as the last order change left it, which is what the
        // check on y relies on.
        unit.GetTransform().SetLocalPosition({ step.X, unit.GetTransform().GetLocalPosition().y });
        unit.ChangeOrder(step.IsAdd);
    }
    // Rows are read only after the last step, so a unit that did not move itself must still show
    // the row that another's departure gave it.
    for (int i = 0; i < c.Units; ++i) {
        const Positioner& unit = *units[static_cast<std::size_t>(i)];
        EXPECT_EQ(unit.GetOrder(), c.Orders[static_cast<std::size_t>(i)]) << "unit " << i;
        // Each row stands 0.3 higher than the one before: row 2 is at 0.6.
        EXPECT_FLOAT_EQ(unit.GetTransform().GetLocalPosition().y, 0.3F * static_cast<float>(unit.GetOrder()));
        const auto* body = unit.GetGameObject().Find("BodyCollider")->GetComponent<Engine::BoxCollider>();
        EXPECT_EQ(body->IsEnabled(), unit.GetOrder() == 0) << "unit " << i;
    }
    EXPECT_EQ(OrderManager::Instance(_world.World()).StackCount(), c.Stacks);
}

// The reach is 0.3 from the stack's key, which is its first hero's x. At 0.31 a hero starts its
// own stack, and in KeyStaysTheFirstHerosX the hero at 0.5 does too: it is 0.2 from the second
// hero but 0.5 from the key. Rows stop at 2, so a fourth hero shares row 2 with the third. In
// DepartureKeepsLaterRows the rows 0, 1, 2, 2, 2 lose their first, and the four left take 0, 1, 2,
// 2.
INSTANTIATE_TEST_SUITE_P(Order, StandingStacks,
    testing::Values(
        StackCase { "WithinReachRowsZeroOneTwoThenTwo", 4,
            { { 0, 0.0F, true }, { 1, 0.2F, true }, { 2, -0.3F, true }, { 3, 0.1F, true } }, { 0, 1, 2, 2 }, 1 },
        StackCase { "BeyondReachStartsAStack", 2, { { 0, 0.0F, true }, { 1, 0.31F, true } }, { 0, 0 }, 2 },
        StackCase {
            "KeyStaysTheFirstHerosX", 3, { { 0, 0.0F, true }, { 1, 0.3F, true }, { 2, 0.5F, true } }, { 0, 1, 0 }, 2 },
        StackCase { "FirstMatchingKeyInKeyOrder", 3, { { 0, 0.5F, true }, { 1, 0.0F, true }, { 2, 0.25F, true } },
            { 0, 0, 1 }, 2 },
        // The asker's own entry leaves; the first two are re-rowed, the asker gets 0.
        StackCase { "DepartureTakesTheAskersOwnEntryOut", 4,
            { { 0, 0.0F, true }, { 1, 0.0F, true }, { 2, 0.0F, true }, { 3, 0.0F, true }, { 3, 0.0F, false } },
            { 0, 1, 2, 0 }, 1 },
        StackCase { "MiddleDepartureMovesTheLaterOneUp", 3,
            { { 0, 0.0F, true }, { 1, 0.0F, true }, { 2, 0.0F, true }, { 1, 0.0F, false } }, { 0, 0, 1 }, 1 },
        // A lone hero left behind by an earlier departure stands in row 0 with its body on.
        StackCase { "LoneHeroAfterOthersLeftStandsInFront", 2,
            { { 0, 0.0F, true }, { 1, 0.0F, true }, { 1, 0.0F, false }, { 0, 0.0F, false }, { 1, 0.0F, true } },
            { 0, 0 }, 1 },
        StackCase { "DepartureKeepsLaterRows", 5,
            { { 0, 0.0F, true }, { 1, 0.0F, true }, { 2, 0.0F, true }, { 3, 0.0F, true }, { 4, 0.0F, true },
                { 0, 0.0F, false } },
            { 0, 0, 1, 2, 2 }, 1 },
        StackCase { "LastDepartureRemovesTheStack", 1, { { 0, 1.0F, true }, { 0, 1.0F, false } }, { 0 }, 0 },
        StackCase { "DepartureFarFromAnyStackChangesNothing", 2,
            { { 0, 0.0F, true }, { 1, 0.0F, true }, { 1, 5.0F, false } }, { 0, 0 }, 1 },
        StackCase { "RejoiningAfterLeaving", 3,
            { { 0, 0.0F, true }, { 1, 0.0F, true }, { 0, 0.0F, false }, { 2, 0.1F, true } }, { 0, 0, 1 }, 1 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(OrderManager, ResetGameForgetsEveryStack)
{
    Testing::TestWorld world;
    Engine::GameObject& unit = world->CreateObject("Unit");
    unit.CreateChild("BodyCollider").AddComponent<Engine::BoxCollider>();
    Positioner& positioner = unit.AddComponent<Positioner>();
    OrderManager& orders = OrderManager::Instance(world.World());
    // The same positioner joins twice and still gets rows 0 and 1, because the manager counts
    // entries and not distinct heroes. After the reset it gets 0 again, where a surviving stack
    // would have given 2.
    EXPECT_EQ(orders.ChangeOrder(true, 2.0F, positioner), 0);
    EXPECT_EQ(orders.ChangeOrder(true, 2.0F, positioner), 1);
    orders.ResetGame();
    EXPECT_EQ(orders.StackCount(), 0U);
    EXPECT_EQ(orders.ChangeOrder(true, 2.0F, positioner), 0);
}

} // namespace

/*
 * Checks which enemy a unit's sensor picks as closest and when it reports an arrival. A fixture
 * builds one sensing unit at the origin, and each case then moves named bodies in and out of its
 * range through the real physics, one move at a time. The unit counts the calls it gets, so the
 * test can tell a first arrival from later ones. A separate test checks the sensor's box alone,
 * without any bodies.
 */
#include "game/battle/lane/Sensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/IHuman.h"
#include "game/battle/lane/LaneLayers.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace UnitTests {
namespace {

namespace Layers = Game::Battle::LaneLayers;

// A unit that only counts what its sensor tells it.
class CountingHuman final : public Engine::Component, public Game::Battle::IHuman {
public:
    bool Attacked(float, Game::Battle::DamageType) override { return true; }
    void Die(bool) override { }
    void NewInAttackRange() override { ++NewInRange; }
    bool IsLongAttack() const override { return false; }
    Engine::Vec2 GetPosition() const override { return GetTransform().GetPosition(); }

    int NewInRange = 0;
};

// Moves a body to x (far away to leave), one physics step per move.
struct Move {
    // The first move with a name creates that body; later ones with the same name shift it.
    const char* body;
    float x;
    int layer = Layers::YoursBody;
};

struct SensorCase {
    const char* name;
    std::vector<Move> moves;
    // How often NewInAttackRange must have been called over all the moves.
    int events;
    const char* closest; // null: nothing in range
};

constexpr float Away = 100.0f;

// The sensing unit stands at 0 facing +x with reach 2: its box covers 0.5 to 2.5.
class SensorTargets : public ::testing::TestWithParam<SensorCase> {
protected:
    SensorTargets()
    {
        // Decides which layers can meet, so it has to be in place before bodies appear; the case
        // with an own-side body rests on it.
        Layers::Configure(_world->GetSystem<Engine::Physics2D>().GetLayerMatrix());
        Engine::GameObject& unit = _world->CreateObject("Unit");
        _human = &unit.AddComponent<CountingHuman>();
        Engine::GameObject& range = unit.CreateChild("AttackCollider");
        range.SetLayer(Layers::MineAttack);
        range.AddComponent<Engine::BoxCollider>().SetTrigger(true);
        _sensor = &range.AddComponent<Game::Battle::Sensor>();
        unit.AddComponent<Game::Battle::Attacker>().Enabling(10.0f, false, 2.0f);
    }

    void Place(const Move& move)
    {
        auto found = _bodies.find(move.body);
        if (found == _bodies.end()) {
            Engine::GameObject& enemy = _world->CreateObject(move.body);
            Engine::GameObject& body = enemy.CreateChild("BodyCollider");
            // The body reaches 0.3 to each side of its position. At 3.5 it begins at 3.2, clear of
            // the sensor's edge at 2.5.
            body.AddComponent<Engine::BoxCollider>().SetSize({ 0.6f, 1.4f });
            found = _bodies.emplace(move.body, &enemy).first;
        }
        found->second->GetTransform().SetPosition({ move.x, 0 });
        found->second->Find("BodyCollider")->SetLayer(move.layer);
        // Lets physics report the enter or exit before the next move. Moving several bodies at
        // once would lose the order of arrival, which decides between equal distances.
        _world.Frames(2);
    }

    Testing::TestWorld _world;
    CountingHuman* _human = nullptr;
    Game::Battle::Sensor* _sensor = nullptr;
    std::map<std::string, Engine::GameObject*> _bodies;
};

// With A at 2.0 and then B at 1.0, A fills an empty range and raises the one event; B arrives
// unannounced but becomes the closest. Only a range that has emptied again can raise another.
TEST_P(SensorTargets, ChoosesTheClosestAndTellsOnlyTheFirstArrival)
{
    for (const Move& move : GetParam().moves) {
        Place(move);
    }
    EXPECT_EQ(_human->NewInRange, GetParam().events);
    const bool expectSome = GetParam().closest != nullptr;
    ASSERT_EQ(_sensor->Have(), expectSome);
    if (expectSome) {
        ASSERT_NE(_sensor->GetClosest(), nullptr);
        // The name is that of the enemy's root object, not of the BodyCollider child that touched
        // the sensor.
        EXPECT_EQ(_sensor->GetClosest()->GetName(), GetParam().closest);
    }
}

INSTANTIATE_TEST_SUITE_P(Lane, SensorTargets,
    ::testing::Values(SensorCase { "FirstArrivalRaisesTheOnlyEvent", { { "A", 2.0f }, { "B", 1.0f } }, 1, "B" },
        SensorCase { "EqualDistanceEarlierEntryWins", { { "B", 1.5f }, { "A", 1.5f } }, 1, "B" },
        SensorCase { "LeavingEmptiesTheRange", { { "A", 1.0f }, { "A", Away } }, 1, nullptr },
        SensorCase { "ArrivalAfterEmptyRaisesAgain", { { "A", 1.0f }, { "A", Away }, { "B", 2.0f } }, 2, "B" },
        SensorCase { "ExitOfTheNearerLeavesTheOther", { { "A", 1.0f }, { "B", 2.2f }, { "A", Away } }, 1, "B" },
        SensorCase { "OutOfReachIsNotSeen", { { "A", 3.5f } }, 0, nullptr },
        SensorCase { "OwnSideBodiesAreNotSeen", { { "A", 1.0f, Layers::MineBody } }, 0, nullptr }),
    [](const ::testing::TestParamInfo<SensorCase>& info) { return std::string(info.param.name); });

TEST(SensorSize, CoversFromHalfAUnitToReachAheadInTheFacingDirection)
{
    Testing::TestWorld world;
    Engine::GameObject& range = world->CreateObject("AttackCollider");
    auto& box = range.AddComponent<Engine::BoxCollider>();
    auto& sensor = range.AddComponent<Game::Battle::Sensor>();
    // Both directions are set on the same box, so SetSize must replace the old offset and not add
    // to it.
    for (const bool flipped : { false, true }) {
        sensor.SetSize(flipped, 3.0f);
        const float direction = flipped ? -1.0f : 1.0f;
        EXPECT_FLOAT_EQ(box.GetSize().x, 3.0f);
        // A reach of 3 starting at 0.5 ends at 3.5, which puts the centre at 2.0; flipped, the box
        // spans -3.5 to -0.5 around -2.0.
        EXPECT_FLOAT_EQ(box.GetOffset().x, 2.0f * direction);
    }
}

} // namespace
} // namespace UnitTests

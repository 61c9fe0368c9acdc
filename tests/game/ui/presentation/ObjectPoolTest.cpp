/*
 * Checks that an object pool hands returned objects out again instead of building new ones, and
 * that it runs timed repeated callbacks. The fixture registers templates that number each instance
 * they build, so a test can tell reuse from creation by address, number or total. Objects go from
 * a request to the lane or the pool itself and back through the hand-back call of their kind. What
 * is reset on the way differs: units and followers return to the origin, effects keep their place.
 */
#include "game/ui/pools/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Marks a made instance so a test can tell instances apart.
class Serial : public Engine::Component {
public:
    int Number = 0;
};

class Follower : public Engine::Component { };

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest()
    {
        for (const char* name : { "Prefabs/Characters/torvin", "Prefabs/Effects/Meteor", "Prefabs/Backgrounds/Field",
                 "Prefabs/LobbyCharacters/torvin" }) {
            // The builder runs once for each instance made, so the number gives the order of
            // making across all four templates, and a reused object keeps the one it has. It
            // captures the fixture, which must outlive the world's use of the templates.
            _world->GetTemplates().Register(
                name, [this](Engine::GameObject& root) { root.AddComponent<Serial>().Number = ++_made; });
        }
        _pool = &_world->CreateObject("Pool").AddComponent<UI::ObjectPool>();
        _lane = &_world->CreateObject("Lane");
    }

    static int SerialOf(const Engine::GameObject& object) { return object.GetComponent<Serial>()->Number; }

    Testing::TestGame _world;
    UI::ObjectPool* _pool = nullptr;
    Engine::GameObject* _lane = nullptr;
    int _made = 0;
};

TEST_F(ObjectPoolTest, AReturnedUnitIsHandedOutAgainByName)
{
    Engine::GameObject& first = _pool->GetCharacter(1, _lane);
    EXPECT_EQ(first.GetName(), "torvin");
    EXPECT_EQ(first.GetParent(), _lane);
    // Moves the unit away from the origin, so the zero position after reuse can only come from a
    // reset.
    first.GetTransform().SetLocalPosition({ 4.0f, 1.0f });

    _pool->CharacterUseDone(first);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(first.GetParent(), &_pool->GetGameObject());

    Engine::GameObject& again = _pool->GetCharacter(1, _lane);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.IsActiveSelf());
    EXPECT_EQ(again.GetParent(), _lane);
    EXPECT_EQ(again.GetTransform().GetLocalPosition(), Engine::Vec2 {});
    EXPECT_EQ(_made, 1);
}

TEST_F(ObjectPoolTest, TwoRequestsWithOnePooledObjectMakeOneNewInstanceOfTheSameName)
{
    Engine::GameObject& made = _pool->GetCharacter(1, _lane);
    _pool->CharacterUseDone(made);

    Engine::GameObject& first = _pool->GetCharacter(1, _lane);
    // The one pooled unit is already taken, so this request builds number 2. It carries the plain
    // name with no suffix, as units are found again by name.
    Engine::GameObject& second = _pool->GetCharacter(1, _lane);
    EXPECT_EQ(&first, &made);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.GetName(), "torvin");
    EXPECT_EQ(SerialOf(second), 2);
}

TEST_F(ObjectPoolTest, PoolsAreKeptApartByKind)
{
    Engine::GameObject& unit = _pool->GetCharacter(1, _lane);
    _pool->CharacterUseDone(unit);
    // Same resource name, other kind: made from its own template, not taken from the units.
    Engine::GameObject& lobby = _pool->GetLobbyCharacterObject(1, _lane);
    EXPECT_NE(&lobby, &unit);
    EXPECT_EQ(_pool->PooledCount(_pool->Characters()), 1u);
    // The first lobby character is still in use, so another is made. This form returns the
    // requested component on the object, not the object itself.
    Serial& asked = _pool->GetLobbyCharacter<Serial>(1, _lane);
    EXPECT_NE(&asked.GetGameObject(), &lobby);
}

TEST_F(ObjectPoolTest, AnEffectKeepsItsLastPlaceAndParent)
{
    Engine::GameObject& effect = _pool->GetEffect("Meteor");
    EXPECT_EQ(effect.GetParent(), &_pool->GetGameObject());
    effect.SetParent(_lane);
    effect.GetTransform().SetLocalPosition({ 7.0f, 2.0f });
    // The caller switches the effect off here, and handing it back leaves parent and position
    // alone, unlike with units. Whoever takes the effect next has to place it again.
    effect.SetActive(false);
    _pool->EffectUseDone(effect);

    Engine::GameObject& again = _pool->GetEffect("Meteor");
    EXPECT_EQ(&again, &effect);
    EXPECT_EQ(again.GetParent(), _lane);
    EXPECT_EQ(again.GetTransform().GetLocalPosition(), (Engine::Vec2 { 7.0f, 2.0f }));
    EXPECT_TRUE(again.IsActiveSelf());
}

TEST_F(ObjectPoolTest, BackgroundsLiveUnderThePool)
{
    Engine::GameObject& field = _pool->GetBackground("Field");
    EXPECT_EQ(field.GetName(), "Field");
    _pool->BackgroundUseDone(field);
    EXPECT_FALSE(field.IsActiveSelf());
    EXPECT_EQ(&_pool->GetBackground("Field"), &field);
}

TEST_F(ObjectPoolTest, FollowersAreMadeOnceAndReused)
{
    // No template is registered for followers; the pool supplies an object named "follower" that
    // carries the requested component.
    Follower& made = _pool->GetObjectFollower<Follower>();
    EXPECT_EQ(made.GetGameObject().GetName(), "follower");
    made.GetGameObject().GetTransform().SetLocalPosition({ 3.0f, 3.0f });
    made.GetGameObject().SetActive(false);
    _pool->FollowUseDone(made.GetGameObject());

    Follower& again = _pool->GetObjectFollower<Follower>();
    EXPECT_EQ(&again, &made);
    EXPECT_TRUE(again.GetGameObject().IsActiveSelf());
    EXPECT_EQ(again.GetGameObject().GetTransform().GetLocalPosition(), Engine::Vec2 {});
    // The first follower is in use again, so this request has to make a second one.
    EXPECT_NE(&_pool->GetObjectFollower<Follower>(), &made);
}

TEST_F(ObjectPoolTest, ASecondPoolRemovesItself)
{
    Engine::GameObject& other = _world->CreateObject("OtherPool");
    other.AddComponent<UI::ObjectPool>();
    // The second pool's object is gone after this frame, so `other` must not be used from here on;
    // the checks search by name instead.
    _world.Frames(1);
    EXPECT_EQ(UI::ObjectPool::Instance(_world.World()), _pool);
    EXPECT_EQ(_world->Find("OtherPool"), nullptr);
    EXPECT_NE(_world->Find("Pool"), nullptr);
}

TEST_F(ObjectPoolTest, RepeatedRoutineRunsEachStepAfterItsIntervalThenTheEnd)
{
    std::vector<std::pair<std::string, double>> log;
    _pool->GetCoroutine(
        0.5, 3, [&] { log.emplace_back("do", _world.Time()); }, [&] { log.emplace_back("end", _world.Time()); });
    // Steps fall at 0.5, 1.0 and 1.5 s: none has run by 0.45 s and all three have by 1.65 s. The
    // end callback comes at the same time as the last step, not one interval later.
    _world.RunFor(0.45);
    EXPECT_TRUE(log.empty());
    _world.RunFor(1.2);
    ASSERT_EQ(log.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(log[i].first, "do");
        // A step runs on the first frame at or after its due time, so it may be up to one frame of
        // 1/60 s off.
        EXPECT_NEAR(log[i].second, 0.5 * (i + 1), 1.0 / 60.0);
    }
    EXPECT_EQ(log[3].first, "end");
    EXPECT_EQ(log[3].second, log[2].second);
}

TEST_F(ObjectPoolTest, RepeatedRoutineWithNoStepsEndsAtOnce)
{
    for (const int time : { 0, -2 }) {
        int done = 0;
        int ended = 0;
        _pool->GetCoroutine(
            1.0, time, [&] { ++done; }, [&] { ++ended; });
        // No frame has run since the call, so the end callback is raised from within it. Zero and
        // negative counts are treated alike.
        EXPECT_EQ(ended, 1) << time;
        EXPECT_EQ(done, 0) << time;
    }
}

} // namespace

/*
 * Checks that ComponentsWith calls the components of an object that implement an interface, and
 * keeps up as they are added, disabled or destroyed. Each Listener writes its name to the shared
 * `heard` list when pinged, so the list shows both who was called and in which order. PingAll
 * empties that list, runs one pass and returns a copy.
 */
#include "engine/core/ComponentsWith.h"

#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class IPing {
public:
    virtual void Ping() = 0;

protected:
    // Protected and not virtual, so nobody can delete a component through an IPing pointer.
    ~IPing() = default;
};

std::vector<std::string> heard;

class Listener : public Engine::Component, public IPing {
public:
    std::string Name = "listener";
    std::function<void()> OnPing;
    void Ping() override
    {
        // The name goes in before the callback runs, so a nested pass started by OnPing comes
        // after it.
        heard.push_back(Name);
        if (OnPing) {
            OnPing();
        }
    }
};

// Does not implement IPing, so a pass has to skip it.
class Bystander : public Engine::Component { };

class ComponentsWithTest : public ::testing::Test {
protected:
    ComponentsWithTest() { heard.clear(); }

    std::vector<std::string> PingAll()
    {
        heard.clear();
        pings.ForEach(object, [](IPing& receiver) { receiver.Ping(); });
        return heard;
    }

    Listener& Add(const std::string& name)
    {
        auto& listener = object.AddComponent<Listener>();
        listener.Name = name;
        return listener;
    }

    // Must be declared before `object`, whose initializer uses it.
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("Target");
    Engine::ComponentsWith<IPing> pings;
};

using Names = std::vector<std::string>;

TEST_F(ComponentsWithTest, FollowsAddedRemovedAndDisabledComponents)
{
    object.AddComponent<Bystander>();
    Add("a");
    EXPECT_EQ(PingAll(), (Names { "a" }));
    Listener& b = Add("b");
    EXPECT_EQ(PingAll(), (Names { "a", "b" })) << "a component added after the first call is found";
    b.SetEnabled(false);
    EXPECT_EQ(PingAll(), (Names { "a" }));
    b.SetEnabled(true);
    // GetComponent returns the first match, here "a". Destruction is deferred, so a frame has to
    // run before the next pass.
    world->Destroy(*object.GetComponent<Listener>());
    world.Frames(1);
    EXPECT_EQ(PingAll(), (Names { "b" })) << "a destroyed component is dropped";
}

TEST_F(ComponentsWithTest, AComponentAddedDuringACallWaitsForTheNextCallButANestedCallSeesIt)
{
    Listener& first = Add("first");
    int call = 0;
    Names nested;
    first.OnPing = [&] {
        // The counter rises before the branches, so when the nested pass pings "first" again it is
        // at 3 and neither branch runs; otherwise the recursion would not end.
        if (++call == 1) {
            Add("late");
        } else if (call == 2) {
            Add("inner");
            // The nested pass writes to the same list, so the outer names are set aside and put
            // back. The outer pass then adds "late" and ends with first, late, without "inner".
            const Names outer = heard;
            heard.clear();
            pings.ForEach(object, [](IPing& receiver) { receiver.Ping(); });
            nested = heard;
            heard = outer;
        }
    };
    EXPECT_EQ(PingAll(), (Names { "first" }));
    EXPECT_EQ(PingAll(), (Names { "first", "late" }));
    EXPECT_EQ(nested, (Names { "first", "late", "inner" })) << "a nested call sees the components of its moment";
    EXPECT_EQ(PingAll(), (Names { "first", "late", "inner" }));
}

} // namespace

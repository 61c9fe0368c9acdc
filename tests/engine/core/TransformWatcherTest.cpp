#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Heard : public Engine::TransformWatcher {
public:
    std::vector<std::uint32_t> Tags;
    void OnTransformChanged(std::uint32_t tag) override { Tags.push_back(tag); }
    std::vector<std::uint32_t> Take() { return std::exchange(Tags, {}); }
};

// Root/A/B/D and Root/C, with B, C and D watched: a move walks down only as far as
// world values were read since the last one, so a root that moves every frame costs
// nothing below it that nobody looks at.
TEST(TransformWatcher, AMoveTellsEachWatcherBelowOnceAndStopsWhereNothingWasRead)
{
    Heard heard; // outlives the world and its transforms
    Testing::TestWorld world;
    Engine::GameObject& root = world->CreateObject("Root");
    Engine::GameObject& a = root.CreateChild("A");
    Engine::GameObject& b = a.CreateChild("B");
    Engine::GameObject& c = root.CreateChild("C");
    Engine::GameObject& d = b.CreateChild("D");
    b.GetTransform().SetWatcher(&heard, 1);
    c.GetTransform().SetWatcher(&heard, 2);
    d.GetTransform().SetWatcher(&heard, 3);
    const auto readAll = [&] {
        for (Engine::GameObject* o : { &b, &c, &d }) {
            o->GetTransform().GetPosition();
        }
    };
    readAll();

    root.GetTransform().SetLocalPosition({ 1, 0 });
    EXPECT_EQ(heard.Take(), (std::vector<std::uint32_t> { 1, 3, 2 }));
    root.GetTransform().SetLocalPosition({ 2, 0 });
    EXPECT_TRUE(heard.Take().empty()) << "nothing read since the last move";

    b.GetTransform().GetPosition();
    root.GetTransform().SetLocalPosition({ 3, 0 });
    EXPECT_EQ(heard.Take(), (std::vector<std::uint32_t> { 1 })) << "only B was read; C and D are still stale";

    readAll();
    a.GetTransform().SetLocalScale({ 2, 2 });
    EXPECT_EQ(heard.Take(), (std::vector<std::uint32_t> { 1, 3 })) << "C is not below A";
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().x, 3.0f);

    c.SetLayer(4);
    c.SetLayer(5);
    EXPECT_EQ(heard.Take(), (std::vector<std::uint32_t> { 2, 2 })) << "a layer change is told at once, every time";
}

} // namespace

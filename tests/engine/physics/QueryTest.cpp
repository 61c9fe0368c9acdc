/*
 * Checks a box collider's world rectangle and what the physics system answers when asked about a
 * point or a ray. The bounds test builds a scaled parent and child for each case. The query tests
 * share a fixture that fills one world with four boxes, and they ask without running a physics
 * step, so the answers must come from the boxes as they were just set up.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Vec2;

// Scale multiplies the child's position, the offset and the size. With parent scale (2, 1) and
// offset 1.5 the child lands at 10 + 1 * 2 = 12, the centre at 12 + 1.5 * 2 = 15 and the width is
// 2 * 2 = 4, hence 13 to 17.
TEST(BoxColliderBounds, OffsetAndSizeFollowTheLossyScale)
{
    struct Case {
        Vec2 parentScale;
        Vec2 childScale;
        Vec2 offset;
        Engine::Bounds expected;
    };
    // Parent at (10, 0), child at local (1, 0); size (2, 1).
    const std::vector<Case> cases = {
        { { 1, 1 }, { 1, 1 }, { 0, 0 }, { 10.0f, -0.5f, 12.0f, 0.5f } },
        { { 1, 1 }, { 1, 1 }, { 1.5f, 0 }, { 11.5f, -0.5f, 13.5f, 0.5f } },
        { { 2, 1 }, { 1, 1 }, { 1.5f, 0 }, { 13.0f, -0.5f, 17.0f, 0.5f } },
        { { 2, 1 }, { 1, 3 }, { 0, 1 }, { 10.0f, 1.5f, 14.0f, 4.5f } },
        { { -1, 1 }, { 1, 1 }, { 1.5f, 0 }, { 6.5f, -0.5f, 8.5f, 0.5f } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "parent scale " << c.parentScale.x << "," << c.parentScale.y << " offset "
                                        << c.offset.x << "," << c.offset.y);
        Testing::TestWorld world;
        GameObject& parent = world->CreateObject("Parent");
        parent.GetTransform().SetLocalPosition({ 10, 0 });
        parent.GetTransform().SetLocalScale(c.parentScale);
        GameObject& child = parent.CreateChild("Child");
        child.GetTransform().SetLocalPosition({ 1, 0 });
        child.GetTransform().SetLocalScale(c.childScale);
        auto& box = child.AddComponent<BoxCollider>();
        box.SetSize({ 2, 1 });
        box.SetOffset(c.offset);
        const Engine::Bounds b = box.GetWorldBounds();
        // The mirrored case puts the child at 10 - 1 = 9 and the centre at 9 - 1.5 = 7.5. The
        // width stays 2, so Min remains below Max under a negative scale.
        EXPECT_FLOAT_EQ(b.MinX, c.expected.MinX);
        EXPECT_FLOAT_EQ(b.MinY, c.expected.MinY);
        EXPECT_FLOAT_EQ(b.MaxX, c.expected.MaxX);
        EXPECT_FLOAT_EQ(b.MaxY, c.expected.MaxY);
    }
}

// On y = 0 Near covers x 1.5 to 2.5, Far 4.5 to 5.5 and Big -1.5 to 8.5; the expected hits in the
// tests follow from these edges.
class QueryTest : public ::testing::Test {
protected:
    QueryTest()
    {
        // Two boxes on the unit line at x 2 and 5 (layers 1 and 2), a big one around
        // both on layer 3, and a disabled one on layer 1 at x 8.
        Add("Near", { 2, 0 }, 1, { 1, 1 });
        Add("Far", { 5, 0 }, 2, { 1, 1 });
        Add("Big", { 3.5f, 0 }, 3, { 10, 4 });
        Add("Off", { 8, 0 }, 1, { 1, 1 }).GetComponent<BoxCollider>()->SetEnabled(false);
    }

    GameObject& Add(std::string name, Vec2 position, int layer, Vec2 size)
    {
        GameObject& object = world->CreateObject(std::move(name));
        object.SetLayer(layer);
        object.GetTransform().SetLocalPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }

    // Keeps the order of the result, so comparing names also checks that boxes come back in the
    // order they were added.
    static std::vector<std::string> Names(const std::vector<BoxCollider*>& colliders)
    {
        std::vector<std::string> names;
        for (const auto* c : colliders) {
            names.push_back(c->GetGameObject().GetName());
        }
        return names;
    }

    Engine::Physics2D& Physics() { return world->GetSystem<Engine::Physics2D>(); }

    Testing::TestWorld world;
};

TEST_F(QueryTest, OverlapPointHonoursTheMaskAndSkipsDisabledBoxes)
{
    using Engine::LayerBit;
    struct Case {
        Vec2 point;
        Engine::LayerMask mask;
        std::vector<std::string> expected;
    };
    // (2.5, 0.5) is Near's corner, so a point on the edge counts as inside. At (8, 0) the mask
    // picks layer 1, whose box there is disabled.
    const std::vector<Case> cases = {
        { { 2, 0 }, Engine::AllLayers, { "Near", "Big" } },
        { { 2.5f, 0.5f }, Engine::AllLayers, { "Near", "Big" } },
        { { 2, 0 }, LayerBit(1), { "Near" } },
        { { 2, 0 }, LayerBit(2), {} },
        { { 5, 0 }, LayerBit(2) | LayerBit(3), { "Far", "Big" } },
        { { 8, 0 }, LayerBit(1), {} },
        { { 20, 0 }, Engine::AllLayers, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x << "," << c.point.y << " mask " << c.mask);
        EXPECT_EQ(Names(Physics().OverlapPoint(c.point, c.mask)), c.expected);
    }
}

TEST_F(QueryTest, RaycastFindsTheNearestBoxOnTheMask)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Vec2 origin;
        Vec2 direction;
        float distance;
        Engine::LayerMask mask;
        const char* expected; // nullptr: no hit
        float distanceToHit;
    };
    // The direction's length does not scale the distance: (4, 0) still finds Far at 4.5. A limit
    // of 1 stops short of Near's edge at 1.5, an origin inside Big hits it at 0, and a zero
    // direction hits nothing even from inside Big.
    const std::vector<Case> cases = {
        { { 0, 0 }, { 1, 0 }, inf, Engine::LayerBit(1) | Engine::LayerBit(2), "Near", 1.5f },
        { { 0, 0 }, { 4, 0 }, inf, Engine::LayerBit(2), "Far", 4.5f },
        { { 0, 0 }, { 1, 0 }, 1.0f, Engine::LayerBit(1), nullptr, 0.0f },
        { { 10, 0 }, { -1, 0 }, inf, Engine::LayerBit(1) | Engine::LayerBit(2), "Far", 4.5f },
        { { 0, 0 }, { 1, 0 }, inf, Engine::AllLayers, "Big", 0.0f },
        { { 2, 5 }, { 0, -1 }, inf, Engine::LayerBit(1), "Near", 4.5f },
        { { 0, 3 }, { 1, 0 }, inf, Engine::AllLayers, nullptr, 0.0f },
        { { 0, 0 }, { 0, 0 }, inf, Engine::AllLayers, nullptr, 0.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.origin.x << "," << c.origin.y << " towards " << c.direction.x
                                        << "," << c.direction.y);
        const auto hit = Physics().Raycast(c.origin, c.direction, c.distance, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->Collider->GetGameObject().GetName(), c.expected);
        EXPECT_FLOAT_EQ(hit->Distance, c.distanceToHit);
    }
    // Hits come nearest first: Big at 0, then Near, then Far. The disabled box at x 8 also lies on
    // the ray, yet the count stays 3.
    const auto all = Physics().RaycastAll({ 0, 0 }, { 1, 0 }, inf);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].Collider->GetGameObject().GetName(), "Near");
    EXPECT_FLOAT_EQ(all[1].Point.x, 1.5f);
    EXPECT_EQ(all[2].Collider->GetGameObject().GetName(), "Far");
}

} // namespace

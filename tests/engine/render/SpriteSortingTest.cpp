#include "engine/render/SpriteSorting.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::SortingGroup;
using Engine::SpriteRenderer;

class SpriteSorting : public ::testing::Test {
protected:
    SpriteRenderer& Sprite(GameObject& parent, const std::string& name, int layer = 0, int order = 0)
    {
        auto& sprite = parent.CreateChild(name).AddComponent<SpriteRenderer>();
        sprite.Sprite = "any/" + name;
        sprite.SortingLayer = layer;
        sprite.SortingOrder = order;
        return sprite;
    }

    std::vector<std::string> DrawOrder()
    {
        std::vector<std::string> names;
        for (const SpriteRenderer* sprite : Engine::SortedSprites(world.World())) {
            names.push_back(sprite->GetGameObject().GetName());
        }
        return names;
    }

    Testing::TestWorld world;
    GameObject& root = world->CreateObject("Root");
};

using Names = std::vector<std::string>;

TEST_F(SpriteSorting, TreeOrderBreaksTiesParentsFirst)
{
    SpriteRenderer& a = Sprite(root, "A");
    Sprite(a.GetGameObject(), "AChild");
    Sprite(root, "B");
    EXPECT_EQ(DrawOrder(), (Names { "A", "AChild", "B" }));

    root.GetChild(1).SetSiblingIndex(0);
    EXPECT_EQ(DrawOrder(), (Names { "B", "A", "AChild" }));
}

TEST_F(SpriteSorting, LayerComesBeforeOrder)
{
    Sprite(root, "FrontLayerLowOrder", 1, -5);
    Sprite(root, "BackLayerHighOrder", 0, 9);
    Sprite(root, "BackLayerLowOrder", 0, 2);
    Sprite(root, "BelowEverything", -1, 100);
    EXPECT_EQ(
        DrawOrder(), (Names { "BelowEverything", "BackLayerLowOrder", "BackLayerHighOrder", "FrontLayerLowOrder" }));
}

TEST_F(SpriteSorting, GroupKeepsItsSubtreeTogether)
{
    // Outside sprites at orders 1 and 3; the group sits at order 2, so all its
    // members go between them whatever their own orders say.
    Sprite(root, "Outside1", 0, 1);
    Sprite(root, "Outside3", 0, 3);
    GameObject& unit = root.CreateChild("Unit");
    unit.AddComponent<SortingGroup>().SortingOrder = 2;
    Sprite(unit, "Shadow", 0, -10);
    Sprite(unit, "Weapon", 0, 50);
    Sprite(unit, "Body", 0, 5);
    EXPECT_EQ(DrawOrder(), (Names { "Outside1", "Shadow", "Body", "Weapon", "Outside3" }));
}

TEST_F(SpriteSorting, TwoGroupsDoNotInterleave)
{
    GameObject& front = root.CreateChild("FrontUnit");
    front.AddComponent<SortingGroup>().SortingOrder = 1;
    Sprite(front, "FrontBody", 0, 0);
    GameObject& back = root.CreateChild("BackUnit");
    back.AddComponent<SortingGroup>().SortingOrder = 0;
    Sprite(back, "BackBody", 0, 0);
    Sprite(back, "BackWeapon", 0, 99);
    EXPECT_EQ(DrawOrder(), (Names { "BackBody", "BackWeapon", "FrontBody" }));
}

TEST_F(SpriteSorting, NestedGroupSortsInsideItsParentGroup)
{
    GameObject& outer = root.CreateChild("Outer");
    outer.AddComponent<SortingGroup>();
    Sprite(outer, "OuterTop", 0, 10);
    GameObject& inner = outer.CreateChild("Inner");
    inner.AddComponent<SortingGroup>().SortingOrder = 5;
    Sprite(inner, "InnerHigh", 0, 100);
    Sprite(inner, "InnerLow", 0, -100);
    Sprite(outer, "OuterBottom", 0, 0);
    Sprite(root, "After", 0, 0);
    EXPECT_EQ(DrawOrder(), (Names { "OuterBottom", "InnerLow", "InnerHigh", "OuterTop", "After" }));
}

TEST_F(SpriteSorting, DisabledGroupLetsMembersSortAlone)
{
    Sprite(root, "Middle", 0, 1);
    GameObject& unit = root.CreateChild("Unit");
    unit.AddComponent<SortingGroup>().SortingOrder = 5;
    Sprite(unit, "Low", 0, 0);
    EXPECT_EQ(DrawOrder(), (Names { "Middle", "Low" }));
    unit.GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(DrawOrder(), (Names { "Low", "Middle" }));
}

// Two units in their groups, the back one wearing a bar that overrides the sorting:
// the bar leaves its unit's group and sorts by its own layer against everything.
TEST_F(SpriteSorting, OverridingGroupSortsByItsOwnLayerOutsideItsParents)
{
    GameObject& back = root.CreateChild("BackUnit");
    back.AddComponent<SortingGroup>().SortingOrder = 1;
    Sprite(back, "BackBody", 0, 3);
    GameObject& bar = back.CreateChild("Bar");
    auto& barGroup = bar.AddComponent<SortingGroup>();
    barGroup.SortingLayer = 1;
    barGroup.OverrideSorting = true;
    Sprite(bar, "BarFill", 0, 1);
    Sprite(bar, "BarFrame", 0, 0);
    Sprite(back, "BackWeapon", 0, 9); // after the bar in the tree, still in its unit
    GameObject& front = root.CreateChild("FrontUnit");
    front.AddComponent<SortingGroup>().SortingOrder = 2;
    Sprite(front, "FrontBody", 0, 50);
    Sprite(root, "LooseHigh", 0, 99);
    EXPECT_EQ(DrawOrder(), (Names { "BackBody", "BackWeapon", "FrontBody", "LooseHigh", "BarFrame", "BarFill" }));

    // At layer 0 and order 0 it goes below both units, which a member of the back unit
    // (order 1) could not.
    barGroup.SortingLayer = 0;
    EXPECT_EQ(DrawOrder(), (Names { "BarFrame", "BarFill", "BackBody", "BackWeapon", "FrontBody", "LooseHigh" }));

    // Without the override it is one more nested group of its unit.
    barGroup.OverrideSorting = false;
    EXPECT_EQ(DrawOrder(), (Names { "BarFrame", "BarFill", "BackBody", "BackWeapon", "FrontBody", "LooseHigh" }));
    barGroup.SortingOrder = 5;
    EXPECT_EQ(DrawOrder(), (Names { "BackBody", "BarFrame", "BarFill", "BackWeapon", "FrontBody", "LooseHigh" }));
}

// Deep in nested groups, an overriding group drops every group around it, and groups
// inside it nest under it as usual; once past it, its siblings sort in their groups again.
TEST_F(SpriteSorting, OverridingGroupDropsEveryEnclosingGroupButKeysItsOwnMembers)
{
    GameObject& outer = root.CreateChild("Outer");
    outer.AddComponent<SortingGroup>().SortingOrder = 10;
    GameObject& inner = outer.CreateChild("Inner");
    inner.AddComponent<SortingGroup>().SortingOrder = 10;
    GameObject& free = inner.CreateChild("Free");
    auto& freeGroup = free.AddComponent<SortingGroup>();
    freeGroup.SortingOrder = 5;
    freeGroup.OverrideSorting = true;
    GameObject& nested = free.CreateChild("Nested");
    nested.AddComponent<SortingGroup>().SortingOrder = -1;
    Sprite(nested, "NestedHigh", 0, 100);
    Sprite(free, "FreeLow", 0, 0);
    Sprite(inner, "InnerLow", 0, -100);
    Sprite(root, "Loose4", 0, 4);
    Sprite(root, "Loose6", 0, 6);
    EXPECT_EQ(DrawOrder(), (Names { "Loose4", "NestedHigh", "FreeLow", "Loose6", "InnerLow" }));

    // A disabled override is no group at all: its members sort in the inner group.
    freeGroup.SetEnabled(false);
    EXPECT_EQ(DrawOrder(), (Names { "Loose4", "Loose6", "InnerLow", "NestedHigh", "FreeLow" }));
}

TEST_F(SpriteSorting, SkipsWhatIsNotDrawn)
{
    Sprite(root, "Shown");
    Sprite(root, "Disabled").SetEnabled(false);
    Sprite(root, "Inactive").GetGameObject().SetActive(false);
    Sprite(root, "NoSprite").Sprite.clear();
    EXPECT_EQ(DrawOrder(), (Names { "Shown" }));
}

TEST_F(SpriteSorting, PersistentSceneDrawsAfterLoadedScene)
{
    GameObject& kept = world->CreateObject("Kept");
    world->DontDestroyOnLoad(kept);
    Sprite(kept, "KeptSprite");
    Sprite(root, "SceneSprite");
    EXPECT_EQ(DrawOrder(), (Names { "SceneSprite", "KeptSprite" }));
}

struct SizeCase {
    const char* name;
    Engine::Vec2 size;
    Engine::Vec2 expected; // for a 100 x 25 pixel image at 50 pixels per unit
};

class SpriteRendererSize : public ::testing::TestWithParam<SizeCase> { };

TEST_P(SpriteRendererSize, FillsUnsetAxesFromTheImage)
{
    SpriteRenderer sprite;
    sprite.PixelsPerUnit = 50.0f;
    sprite.Size = GetParam().size;
    EXPECT_EQ(sprite.WorldSize({ 100.0f, 25.0f }), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteRendererSize,
    ::testing::Values(SizeCase { "image_over_pixels_per_unit", { 0, 0 }, { 2.0f, 0.5f } },
        SizeCase { "height_keeps_aspect", { 0, 1 }, { 4.0f, 1.0f } },
        SizeCase { "width_keeps_aspect", { 3, 0 }, { 3.0f, 0.75f } },
        SizeCase { "both_as_given", { 3, 4 }, { 3.0f, 4.0f } }),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

} // namespace

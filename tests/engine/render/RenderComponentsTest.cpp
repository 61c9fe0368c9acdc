/*
 * Parses a template text, builds it onto an object and reads the component fields back. The path
 * runs from the registry, which knows the component names, through Parse to Build, which fills the
 * unit and adds its child nodes.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFile.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RenderComponents, TemplateFilesSetEverySpriteCameraAndGroupField)
{
    Testing::TestWorld world;
    auto& registry = world->GetSystem<Engine::ComponentRegistry>();
    // Must come before Parse, which is handed this registry to look up the components named in the
    // text.
    Engine::RegisterRenderComponents(registry);
    const auto file = Engine::TemplateFile::Parse(R"(node Unit
  component SortingGroup
    sortingLayer 2
    sortingOrder 5
    overrideSorting true
  node Body
    component SpriteRenderer
      sprite Sprites/Characters/Knight
      tint #ff8000
      addedTint #7d7d7d
      flipX true
      size 1.5 0
      pixelsPerUnit 64
      sortingOrder 3
  node Eye
    component Camera
      orthographicSize 7.5
      depth -1
)",
        "Unit.tmpl", registry);
    Engine::GameObject& unit = world->CreateObject("Unit");
    std::vector<std::string> chain;
    file.Build(unit, world->GetTemplates(), chain);

    auto* group = unit.GetComponent<Engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->SortingLayer, 2);
    EXPECT_EQ(group->SortingOrder, 5);
    EXPECT_TRUE(group->OverrideSorting);

    auto* sprite = unit.Find("Body")->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Sprite, "Sprites/Characters/Knight");
    // The colour bytes are scaled to 0..1: the green of #ff8000 is 0x80, so 128 / 255.
    EXPECT_FLOAT_EQ(sprite->Tint.g, 128.0f / 255.0f);
    // 0x7d is 125, so the expected red is 125 / 255.
    EXPECT_FLOAT_EQ(sprite->AddedTint.r, 125.0f / 255.0f);
    EXPECT_TRUE(sprite->FlipX);
    // The text sets no flipY, so this checks that the field keeps its default and does not follow
    // flipX.
    EXPECT_FALSE(sprite->FlipY);
    EXPECT_FLOAT_EQ(sprite->Size.x, 1.5f);
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit, 64.0f);
    EXPECT_EQ(sprite->SortingOrder, 3);

    auto* camera = unit.Find("Eye")->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize, 7.5f);
    EXPECT_EQ(camera->Depth, -1);
}

} // namespace

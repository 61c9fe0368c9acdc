/*
 * Parses a small template text, builds it onto an object and checks that the colliders on the two
 * child nodes carry the values written there. It also checks that a malformed value is refused
 * while parsing, before anything is built.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFile.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(PhysicsTemplates, ABoxColliderIsSetUpFromATemplateFile)
{
    Testing::TestWorld world;
    auto& registry = world->GetSystem<Engine::ComponentRegistry>();
    // Has to come before Parse, which is handed this registry and meets the component name
    // BoxCollider in the text.
    Engine::RegisterPhysicsComponents(registry);
    const auto file = Engine::TemplateFile::Parse("node Unit\n"
                                                  "  node AttackCollider\n"
                                                  "    layer 7\n"
                                                  "    component BoxCollider\n"
                                                  "      size 3 1\n"
                                                  "      offset 2 0.5\n"
                                                  "      isTrigger true\n"
                                                  "  node BodyCollider\n"
                                                  "    layer 8\n"
                                                  "    component BoxCollider\n"
                                                  "      enabled false\n",
        "Unit.tmpl", registry);
    Engine::GameObject& unit = world->CreateObject("Unit");
    std::vector<std::string> chain;
    file.Build(unit, world->GetTemplates(), chain);

    const auto* attack = unit.Find("AttackCollider")->GetComponent<Engine::BoxCollider>();
    // Stops the test if the node came out without its collider, because the checks below
    // dereference the pointer.
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->GetSize(), (Engine::Vec2 { 3, 1 }));
    EXPECT_EQ(attack->GetOffset(), (Engine::Vec2 { 2, 0.5f }));
    EXPECT_TRUE(attack->IsTrigger());
    EXPECT_EQ(attack->GetGameObject().GetLayer(), 7);
    const auto* body = unit.Find("BodyCollider")->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(body, nullptr);
    // The text gives this node no isTrigger line, so this checks the default, while the enabled
    // line must have switched the collider off.
    EXPECT_FALSE(body->IsTrigger());
    EXPECT_FALSE(body->IsEnabled());

    // A size takes two numbers, as in "size 3 1" above; a single one is fatal and is not filled up
    // with a default.
    EXPECT_THROW(Engine::TemplateFile::Parse("node U\n  component BoxCollider\n    size 1\n", "U.tmpl", registry),
        Engine::FatalError);
}

} // namespace

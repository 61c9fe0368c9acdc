/*
 * Builds an object from template text and checks that the Animator component in it arrives with
 * its controller loaded and its starting state entered.
 */
#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFile.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimTemplates, AnAnimatorNamesItsControllerInATemplateFile)
{
    Testing::TestWorld world;
    auto& registry = world->GetSystem<Engine::ComponentRegistry>();
    // Has to come before Parse, which is given this registry and meets the component name Animator
    // in the text.
    Engine::RegisterAnimComponents(registry);
    const auto file = Engine::TemplateFile::Parse("node Hero\n"
                                                  "  component Animator\n"
                                                  "    controller anim/Demo.controller.json\n",
        "Hero.tmpl", registry);
    Engine::GameObject& hero = world->CreateObject("Hero");
    std::vector<std::string> chain;
    file.Build(hero, world->GetTemplates(), chain);
    auto* animator = hero.GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->GetController(), nullptr);
    EXPECT_EQ(animator->GetController()->GetFile(), "anim/Demo.controller.json");
    // No frame has run yet, so the state must already be set when Build returns.
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

} // namespace

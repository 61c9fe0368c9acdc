/*
 * Checks which systems the world calls in a frame and in what order. Each system adds a word to
 * one shared list when a hook runs, and the test compares the list after a single frame.
 */
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by all the systems here, so the test clears it before use.
std::vector<std::string> calls;

class Animates : public Engine::System {
public:
    using System::System;
    void OnAnimate() override { calls.push_back("animate"); }
};

// Gets its hook from the system it derives from.
class AnimatesToo : public Animates {
public:
    using Animates::Animates;
};

class Steps : public Engine::System {
public:
    using System::System;
    void OnPhysicsStep() override { calls.push_back("step"); }
    void OnTween() override { calls.push_back("tween"); }
};

TEST(SystemHooks, EachSystemHearsTheHooksItsTypeOverridesInTheOrderMade)
{
    Testing::TestWorld world;
    calls.clear();
    world->GetSystem<Steps>();
    world->GetSystem<AnimatesToo>();
    world->GetSystem<Animates>();
    // A frame long enough for exactly one physics step.
    world->Frame(Engine::Clock::PhysicsStep);
    // The kind of hook orders the list first and the making of the systems second: the tween of
    // Steps comes last though Steps was made first. One "animate" comes from the inherited hook.
    EXPECT_EQ(calls, (std::vector<std::string> { "step", "animate", "animate", "tween" }));
}

} // namespace

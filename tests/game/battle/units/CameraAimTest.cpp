/*
 * Checks how following a hero responds as heroes join and leave the lane. One test hands the
 * CharacterHolder a recording button and reads back which calls reached it; the other sets no
 * button, builds a real camera and watches whether it keeps its hero. Both take heroes off the
 * lane through LeaveLane, so neither has to wait for a death clip to play.
 */
#include "UnitRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/IAimButton.h"
#include "game/ui/widgets/CameraDrag.h"

#include <gtest/gtest.h>

#include <vector>

namespace UnitTests {
namespace {

using Game::Battle::Character;
using Game::Battle::CharacterHolder;

class RecordingAim final : public Game::Battle::IAimButton {
public:
    bool IsFollowMode() const override { return FollowMode; }
    void FollowCharacter() override { ++FollowCalls; }
    // Keeps the address, so a test can tell which hero left and not just how many did.
    void StopFollow(Engine::GameObject& hero) override { Left.push_back(&hero); }

    bool FollowMode = true;
    int FollowCalls = 0;
    std::vector<Engine::GameObject*> Left;
};

// The death clip's end takes the hero off the lane.
void LeaveLane(Character& hero)
{
    hero.Die(false);
    hero.DieMotionEnd();
}

TEST(CameraAim, TheAimButtonHearsOfTheFirstHeroAndOfEveryHeroThatLeaves)
{
    for (const bool followMode : { true, false }) {
        UnitRig rig;
        RecordingAim aim;
        aim.FollowMode = followMode;
        CharacterHolder::Instance(rig.World()).SetAimButton(&aim);
        // An opponent's hero comes first, to show that it sets off no follow call.
        rig.SpawnHero(3, false, 4.0f);
        Character& first = rig.SpawnHero(1, true, 0.0f);
        rig.SpawnHero(1, true, -1.0f);
        EXPECT_EQ(aim.FollowCalls, followMode ? 1 : 0) << "only the player's first hero, in follow mode";

        LeaveLane(first);
        // Unlike the follow call, the leave is reported in both modes.
        ASSERT_EQ(aim.Left.size(), 1u);
        EXPECT_EQ(aim.Left[0], &first.GetGameObject());
        // `aim` is declared after `rig` and so destroyed before it; clearing the pointer keeps the
        // holder from being left with a dead button while the rig is torn down.
        CharacterHolder::Instance(rig.World()).SetAimButton(nullptr);
    }
}

TEST(CameraAim, WithoutAnAimButtonTheCameraLetsGoOfAHeroThatLeaves)
{
    UnitRig rig;
    Engine::World& world = rig.World();
    world.GetSystem<Engine::UI::EventSystem>().SetScreen({ 1280, 720 });
    Engine::GameObject& left = world.CreateObject("LaneLeft");
    left.GetTransform().SetPosition({ -20.0f, 0.0f });
    Engine::GameObject& right = world.CreateObject("LaneRight");
    right.GetTransform().SetPosition({ 30.0f, 0.0f });
    Engine::GameObject& cameraObject = world.CreateObject("BattleCamera");
    // Inactive until both paths are set, so CameraDrag does not become active without the ends of
    // its lane.
    cameraObject.SetActive(false);
    cameraObject.AddComponent<Engine::Camera>();
    auto& camera = cameraObject.AddComponent<UI::CameraDrag>();
    camera.minPath = "LaneLeft";
    camera.maxPath = "LaneRight";
    cameraObject.SetActive(true);

    // At x 0 against -1 this hero is ahead, as the player's side runs toward larger x, so it is
    // the one to be followed.
    Character& followed = rig.SpawnHero(1, true, 0.0f);
    Character& other = rig.SpawnHero(1, true, -1.0f);
    EXPECT_FALSE(camera.IsFollowing()) << "no aim button, so no hero is followed on its own";
    CharacterHolder::Instance(world).AimButton().FollowCharacter();
    rig.RunFor(UI::CameraDrag::GlideSeconds + 0.1); // the glide to the hero first
    ASSERT_TRUE(camera.IsFollowing());
    ASSERT_EQ(camera.GetFollowed(), &followed.GetGameObject()) << "the player's front hero";

    LeaveLane(other);
    EXPECT_TRUE(camera.IsFollowing()) << "another hero's leaving changes nothing";
    LeaveLane(followed);
    EXPECT_FALSE(camera.IsFollowing());
}

} // namespace
} // namespace UnitTests

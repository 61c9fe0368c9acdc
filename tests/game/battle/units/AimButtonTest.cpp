/*
 * Checks how the aim button, the draggable camera and the registry of heroes keep the view on the
 * player's front hero. The rig builds a lane, a camera and the button, and tests then spawn or
 * remove heroes, drag the view or raise the button's click. Each step is judged by the aim state,
 * the button's sprite and the hero the camera follows. Camera moves take time, so a test lets the
 * glide settle before it relies on the camera's position.
 */
#include "game/battle/units/AimButton.h"

#include "UnitRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/ui/widgets/CameraDrag.h"

#include <gtest/gtest.h>

namespace UnitTests {
namespace {

using Game::Battle::AimButton;
using Game::Battle::Character;

// A lane far wider than the view, its camera, and the battle screen's aim button.
class AimRig {
public:
    AimRig()
    {
        Engine::World& world = Rig.World();
        // The pointer positions used in DragTheView lie within this screen size.
        world.GetSystem<Engine::UI::EventSystem>().SetScreen({ 1280, 720 });
        Engine::GameObject& left = world.CreateObject("LaneLeft");
        left.GetTransform().SetPosition({ -40.0f, 0.0f });
        Engine::GameObject& right = world.CreateObject("LaneRight");
        right.GetTransform().SetPosition({ 40.0f, 0.0f });
        Engine::GameObject& cameraObject = world.CreateObject("BattleCamera");
        cameraObject.AddComponent<Engine::Camera>();
        Camera = &cameraObject.AddComponent<UI::CameraDrag>();
        // The two markers at -40 and 40 bound the camera, which leaves room around the heroes at 6
        // and -6 for it to centre on them.
        Camera->SetBounds(left, right);
        Camera->cameraDragSpeed = 40.0f;

        Engine::GameObject& canvas = world.CreateObject("BattleCanvas");
        canvas.AddComponent<Engine::UI::RectTransform>().StretchToParent();
        canvas.AddComponent<Engine::UI::Canvas>();
        canvas.AddComponent<Engine::UI::CanvasScaler>();
        // The lookup can yield null if the prefab lacks the component, which is why the first test
        // asserts on the pointer before using it.
        Aim = world.Instantiate("AimButton", &canvas).GetComponent<AimButton>();
        Rig.Frames(1); // the button's Start: it hears of the camera from now on
    }

    // A press and a move of the pointer over the lane, away from the button.
    void DragTheView()
    {
        // Press, move and release each get a frame of their own, so the game sees a held pointer
        // travel 100 units. The pointer is placed before the press, so the jump to the start is
        // not part of the drag.
        auto& input = Rig.World().GetInput();
        input.MovePointer({ 300.0f, 300.0f });
        input.PressPointer({ 300.0f, 300.0f });
        Rig.Frames(1);
        input.MovePointer({ 400.0f, 300.0f });
        Rig.Frames(1);
        input.ReleasePointer({ 400.0f, 300.0f });
        Rig.Frames(1);
    }

    // The glide to a newly followed hero, and a little more.
    void Settle() { Rig.RunFor(UI::CameraDrag::GlideSeconds + 0.1); }

    const std::string& CameraSprite() const
    {
        return Aim->GetGameObject().FindRequired(AimButton::CameraImagePath).GetComponent<Engine::UI::Image>()->Sprite;
    }

    // Owns the world in which the camera and the button live. The two pointers below only refer
    // into it, so Aim must not be used once a test has destroyed the button.
    UnitRig Rig;
    UI::CameraDrag* Camera = nullptr;
    AimButton* Aim = nullptr;
};

// Ends the death motion by hand, so the hero is off the lane without any frames being run for the
// animation.
void LeaveLane(Character& hero)
{
    hero.Die(false);
    hero.DieMotionEnd();
}

TEST(AimButton, WhileAimingTheCameraFollowsTheFrontHeroAndThenTheNextOne)
{
    AimRig rig;
    ASSERT_NE(rig.Aim, nullptr);
    EXPECT_EQ(AimButton::Instance(rig.Rig.World()), rig.Aim);
    EXPECT_TRUE(rig.Aim->IsTargeting()) << "a battle starts aiming";
    EXPECT_EQ(rig.CameraSprite(), rig.Aim->yesSprite);

    // For the player's side a larger x is further forward, so the hero at 6 is the front one and
    // the hero at -6 is next in line.
    Character& front = rig.Rig.SpawnHero(1, true, 6.0f);
    Character& behind = rig.Rig.SpawnHero(1, true, -6.0f);
    rig.Settle();
    ASSERT_TRUE(rig.Camera->IsFollowing()) << "the first hero of the player is followed";
    EXPECT_EQ(rig.Camera->GetFollowed(), &front.GetGameObject());

    LeaveLane(front);
    // The switch of target is followed by a glide, and the position check below holds only once
    // that is over.
    rig.Settle();
    EXPECT_TRUE(rig.Camera->IsFollowing());
    EXPECT_EQ(rig.Camera->GetFollowed(), &behind.GetGameObject()) << "the next front hero takes over";
    EXPECT_NEAR(rig.Camera->GetTransform().GetPosition().x, behind.GetPosition().x, 1e-3f);

    // No frame runs before the check, so the camera has to let go during the hero's removal
    // itself.
    LeaveLane(behind);
    EXPECT_FALSE(rig.Camera->IsFollowing()) << "nobody left to follow";
}

TEST(AimButton, ADragDropsTheAimAndPressesTurnItBackOnAndOff)
{
    AimRig rig;
    Character& front = rig.Rig.SpawnHero(1, true, 6.0f);
    Character& behind = rig.Rig.SpawnHero(1, true, -6.0f);
    rig.Settle();
    ASSERT_TRUE(rig.Camera->IsFollowing());

    rig.DragTheView();
    EXPECT_FALSE(rig.Aim->IsTargeting());
    EXPECT_EQ(rig.CameraSprite(), rig.Aim->noSprite);
    EXPECT_FALSE(rig.Camera->IsFollowing());
    // The front hero leaves while the aim is off. That must not start a follow now, and it makes
    // the hero behind the expected target when the aim comes back.
    LeaveLane(front);
    rig.Settle();
    EXPECT_FALSE(rig.Camera->IsFollowing()) << "without aim, a hero's leaving does not move the camera";

    // Raises the click event directly, with no pointer involved, so the camera cannot take the
    // press for a drag.
    rig.Aim->GetButton().OnClick.Raise();
    EXPECT_TRUE(rig.Aim->IsTargeting());
    EXPECT_EQ(rig.CameraSprite(), rig.Aim->yesSprite);
    rig.Settle();
    EXPECT_TRUE(rig.Camera->IsFollowing());
    EXPECT_EQ(rig.Camera->GetFollowed(), &behind.GetGameObject());

    rig.Aim->GetButton().OnClick.Raise();
    EXPECT_FALSE(rig.Aim->IsTargeting());
    EXPECT_EQ(rig.CameraSprite(), rig.Aim->noSprite);
    EXPECT_FALSE(rig.Camera->IsFollowing()) << "turning the aim off lets go of the hero";
}

TEST(AimButton, AButtonOutlivedByTheRegistryIsForgotten)
{
    AimRig rig;
    Engine::World& world = rig.Rig.World();
    auto& holder = Game::Battle::CharacterHolder::Instance(world);
    EXPECT_EQ(&holder.AimButton(), rig.Aim);
    world.Destroy(rig.Aim->GetGameObject());
    // The registry is checked only after a frame has passed since the destruction.
    rig.Rig.Frames(1);
    EXPECT_FALSE(holder.AimButton().IsFollowMode()) << "the registry falls back to the lane's own aim";
    // The camera's events no longer reach the gone button.
    rig.DragTheView();
    // A hero to follow is needed here: without one, the camera would stay free even if something
    // were still aiming.
    rig.Rig.SpawnHero(1, true, 0.0f);
    rig.Settle();
    EXPECT_FALSE(rig.Camera->IsFollowing());
}

} // namespace
} // namespace UnitTests

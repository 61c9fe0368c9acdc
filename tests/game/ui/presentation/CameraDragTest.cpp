/*
 * Checks how a battle camera's x position answers to dragging, following, timed glides, parallax
 * layers and view changes while it stays between two lane markers. The fixture builds markers and
 * camera before each test; the tests then feed pointer input or call the camera component, advance
 * a simulated world by frames or seconds, and read the result from the transform. A drag needs a
 * press, a frame and then a move, and the pointer stays held until released. The last test builds
 * its own world because it needs a lane shorter than the view.
 */
#include "game/ui/widgets/CameraDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/BackgroundMover.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// 1280 x 720 screen, orthographic size 5: the view is 2 x 5 x 16/9 = 17.78 units wide.
constexpr float HalfWidth = 5.0f * 1280.0f / 720.0f;
constexpr float LaneLeft = -20.0f;
constexpr float LaneRight = 30.0f;
// The camera centre stays half a view inside each marker, so the screen edge does not pass the
// lane's end: -20 + 8.89 = -11.11 on the left and 30 - 8.89 = 21.11 on the right.
constexpr float MinX = LaneLeft + HalfWidth;
constexpr float MaxX = LaneRight - HalfWidth;

class CameraDragTest : public ::testing::Test {
protected:
    CameraDragTest()
    {
        // The bounds depend on the screen's aspect ratio, so this size must match the one in
        // HalfWidth and be set before the camera is enabled.
        _world->GetSystem<Engine::UI::EventSystem>().SetScreen({ 1280, 720 });
        Engine::GameObject& left = _world->CreateObject("LaneLeft");
        left.GetTransform().SetPosition({ LaneLeft, 0.0f });
        Engine::GameObject& right = _world->CreateObject("LaneRight");
        right.GetTransform().SetPosition({ LaneRight, 0.0f });

        Engine::GameObject& camera = _world->CreateObject("BattleCamera");
        // The camera object stays inactive while it is assembled, so the drag component is enabled
        // only once its marker names and speed are set. Both markers already exist by then.
        camera.SetActive(false);
        // An x of 3 lies within the bounds, so a camera later found at MinX was moved there, not
        // just clamped. The y of 1.5 must survive that move.
        camera.GetTransform().SetPosition({ 3.0f, 1.5f });
        camera.AddComponent<Engine::Camera>();
        _drag = &camera.AddComponent<UI::CameraDrag>();
        _drag->minPath = "LaneLeft";
        _drag->maxPath = "LaneRight";
        // World units moved by a drag across the full screen width.
        _drag->cameraDragSpeed = 40.0f;
        camera.SetActive(true);
    }

    float CameraX() const { return _drag->GetTransform().GetPosition().x; }

    Engine::GameObject& Hero(float x)
    {
        Engine::GameObject& hero = _world->CreateObject("Hero");
        hero.GetTransform().SetPosition({ x, 0.0f });
        return hero;
    }

    // Presses at `from`, then moves the held pointer to `to` (screen pixels).
    void Drag(Engine::Vec2 from, Engine::Vec2 to)
    {
        auto& input = _world->GetInput();
        input.MovePointer(from);
        input.PressPointer(from);
        // This frame lets the press register at `from`, so the move that follows is measured from
        // there.
        _world.Frames(1);
        input.MovePointer(to);
        _world.Frames(1);
    }

    // Lets go where the pointer already is, so the release adds no movement of its own.
    void Release()
    {
        _world->GetInput().ReleasePointer(_world->GetInput().GetPointer());
        _world.Frames(1);
    }

    Testing::TestWorld _world;
    UI::CameraDrag* _drag = nullptr;
};

TEST_F(CameraDragTest, ABattleStartsAtTheLeftEnd)
{
    EXPECT_NEAR(_drag->GetMinX(), MinX, 1e-4f);
    EXPECT_NEAR(_drag->GetMaxX(), MaxX, 1e-4f);
    EXPECT_NEAR(CameraX(), MinX, 1e-4f);
    EXPECT_FLOAT_EQ(_drag->GetTransform().GetPosition().y, 1.5f);
    EXPECT_NEAR(_drag->GetMovePosition().x, MinX, 1e-4f);
}

TEST_F(CameraDragTest, DraggingMovesAgainstThePointerWithinTheBounds)
{
    struct Case {
        float pointerDx; // pixels
        float expectedX;
    };
    // 128 px is a tenth of the screen width: 0.1 x 40 = 4 units.
    for (const Case c :
        { Case { -128.0f, MinX + 4.0f }, Case { 128.0f, MinX }, Case { -1280.0f, MaxX }, Case { -640.0f, MaxX } }) {
        // The cases build on each other, as the camera is not reset between them: 128 px left
        // gives MinX + 4, 128 px right brings it back to MinX, a full screen left would reach MinX
        // + 40 = 28.89 and is held at 21.11, and the last drag starts there and can go no further.
        Drag({ 640.0f, 360.0f }, { 640.0f + c.pointerDx, 360.0f });
        EXPECT_NEAR(CameraX(), c.expectedX, 1e-3f) << c.pointerDx;
        EXPECT_GE(CameraX(), _drag->GetMinX());
        EXPECT_LE(CameraX(), _drag->GetMaxX());
        Release();
    }
}

TEST_F(CameraDragTest, ADragThatBeginsOnTheUIDoesNotMoveTheCamera)
{
    Engine::GameObject& canvas = _world->CreateObject("Canvas");
    canvas.AddComponent<Engine::UI::RectTransform>();
    canvas.AddComponent<Engine::UI::Canvas>();
    Engine::GameObject& panel = canvas.CreateChild("Panel");
    auto& rect = panel.AddComponent<Engine::UI::RectTransform>();
    // Anchors in opposite corners with no extra size stretch the panel over the whole canvas, so
    // it covers the press point.
    rect.AnchorMin = { 0.0f, 0.0f };
    rect.AnchorMax = { 1.0f, 1.0f };
    rect.SizeDelta = { 0.0f, 0.0f };
    panel.AddComponent<Engine::UI::Image>();
    _world.Frames(1);
    ASSERT_TRUE(_world->GetSystem<Engine::UI::EventSystem>().Raycast({ 640.0f, 360.0f }));

    // These 540 px would move an unblocked camera by 540 / 1280 x 40 = 16.88 units, to about 5.76,
    // so staying at MinX shows that the press on the panel decided it.
    Drag({ 640.0f, 360.0f }, { 100.0f, 360.0f });
    EXPECT_NEAR(CameraX(), MinX, 1e-4f);
}

TEST_F(CameraDragTest, FollowingGlidesToTheHeroThenTracksItWithinTheBounds)
{
    Engine::GameObject& hero = Hero(5.0f);
    _drag->Follow(hero);
    // The glide is still under way after 0.1 s and must be over by 0.22 s, which brackets its
    // length without fixing it exactly.
    _world.RunFor(0.1);
    EXPECT_GT(CameraX(), MinX);
    EXPECT_LT(CameraX(), 5.0f);
    _world.RunFor(0.12);
    EXPECT_NEAR(CameraX(), 5.0f, 1e-3f);
    EXPECT_TRUE(_drag->IsFollowing());

    // With the glide over, one frame puts the camera on the hero however far it jumps: 8 and 12
    // are taken as they are, 40 is held at 21.11 and -50 at -11.11.
    for (const float x : { 8.0f, 40.0f, -50.0f, 12.0f }) {
        hero.GetTransform().SetPosition({ x, 0.0f });
        _world.Frames(1);
        EXPECT_NEAR(CameraX(), std::clamp(x, MinX, MaxX), 1e-3f) << x;
    }
}

TEST_F(CameraDragTest, FollowingTheSameHeroAgainDoesNotGlide)
{
    Engine::GameObject& hero = Hero(5.0f);
    _drag->Follow(hero);
    _world.RunFor(0.5);
    _drag->StopFollow();
    hero.GetTransform().SetPosition({ 15.0f, 0.0f });
    _drag->Follow(hero);
    // A glide would need many frames, so arriving in one shows that the camera remembers its last
    // hero across StopFollow and goes straight back to tracking.
    _world.Frames(1);
    EXPECT_FALSE(_drag->IsGliding());
    EXPECT_NEAR(CameraX(), 15.0f, 1e-3f);
}

TEST_F(CameraDragTest, AGlideToAPointBeyondTheEndStopsAtTheBound)
{
    Engine::GameObject& far = Hero(200.0f);
    // The second argument acts as a wait: at 0.45 s the camera has not left MinX, and the 30
    // frames after that cover the rest of the wait and the glide.
    _drag->ForceDrag(far, 0.5);
    _world.RunFor(0.45);
    EXPECT_NEAR(CameraX(), MinX, 1e-4f);
    for (int frame = 0; frame < 30; ++frame) {
        _world.Frames(1);
        // Checked on each frame, since a glide aimed at x = 200 and corrected only at its end
        // would leave the bounds on the way.
        EXPECT_GE(CameraX(), MinX - 1e-4f);
        EXPECT_LE(CameraX(), MaxX + 1e-4f);
    }
    EXPECT_NEAR(CameraX(), MaxX, 1e-3f);
    EXPECT_NEAR(_drag->GetMovePosition().x, MaxX, 1e-3f);
}

TEST_F(CameraDragTest, AHeroChangedDuringTheGlideIsFollowedAfterAPause)
{
    Engine::GameObject& first = Hero(5.0f);
    Engine::GameObject& second = Hero(15.0f);
    _drag->Follow(first);
    // Two frames are too few for the first glide to finish, so the second hero arrives in the
    // middle of it.
    _world.Frames(2);
    _drag->Follow(second);
    // The glide to the second hero replaced the first; after it ends the camera tracks.
    _world.RunFor(0.3);
    EXPECT_NEAR(CameraX(), 15.0f, 1e-3f);
    EXPECT_TRUE(_drag->IsFollowing());
}

TEST_F(CameraDragTest, ADragStopsFollowing)
{
    Engine::GameObject& hero = Hero(10.0f);
    _drag->Follow(hero);
    _world.RunFor(0.3);
    int began = 0;
    _drag->DragBegan.Add([&] { ++began; });
    // The camera stands on the hero at 10, and 128 px to the right moves it 4 units left, to 6.
    // Were it still following, it would be pulled back to 10.
    Drag({ 640.0f, 360.0f }, { 768.0f, 360.0f });
    EXPECT_FALSE(_drag->IsFollowing());
    EXPECT_EQ(began, 1);
    EXPECT_NEAR(CameraX(), 6.0f, 1e-3f);
}

TEST_F(CameraDragTest, LettingGoOfTheFollowedHeroTellsTheAim)
{
    Engine::GameObject& hero = Hero(10.0f);
    Engine::GameObject& other = Hero(12.0f);
    int lost = 0;
    _drag->FollowLost.Add([&] { ++lost; });
    _drag->Follow(hero);
    _world.RunFor(0.3);
    // An object other than the followed one is ignored: following goes on and no event is raised,
    // which the single count at the end confirms.
    _drag->StopFollow(other);
    EXPECT_TRUE(_drag->IsFollowing());
    _drag->StopFollow(hero);
    EXPECT_FALSE(_drag->IsFollowing());
    EXPECT_EQ(lost, 1);
}

TEST_F(CameraDragTest, ParallaxLayersMoveByTheirShareOfTheCameraMovement)
{
    // One share per layer, indexed by layer number: layer 0 gets 0 and stays put, layer 1 gets 0.5
    // and moves half as far as the camera.
    _drag->SetBackgroundMoveSpeed("0 0.5");
    Engine::GameObject& still = _world->CreateObject("Sky");
    still.AddComponent<UI::BackgroundMover>().layer = 0;
    Engine::GameObject& hills = _world->CreateObject("Hills");
    hills.SetActive(false);
    hills.GetTransform().SetPosition({ 1.0f, 2.0f });
    hills.AddComponent<UI::BackgroundMover>().layer = 1;
    hills.SetActive(true);

    _world.Frames(1);
    // The camera stands well off zero from the start; a layer follows only its moves.
    ASSERT_GT(std::fabs(MinX), 1.0f);
    EXPECT_FLOAT_EQ(hills.GetTransform().GetPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(hills.GetTransform().GetPosition().y, 2.0f);

    Drag({ 640.0f, 360.0f }, { 512.0f, 360.0f });
    EXPECT_NEAR(hills.GetTransform().GetPosition().x, 1.0f + 4.0f * 0.5f, 1e-3f);
    EXPECT_EQ(still.GetTransform().GetPosition(), Engine::Vec2 {});
    Release();

    // Moves made while the layer was off are not caught up when it comes back.
    hills.SetActive(false);
    // The camera moves 4 more units here, which would take the layer from 3 to 5 if it caught up
    // on being enabled.
    Drag({ 640.0f, 360.0f }, { 512.0f, 360.0f });
    Release();
    hills.SetActive(true);
    _world.Frames(1);
    EXPECT_NEAR(hills.GetTransform().GetPosition().x, 1.0f + 4.0f * 0.5f, 1e-3f);
}

TEST_F(CameraDragTest, AViewThatGrowsAfterTheBoundsWereTakenKeepsTheLaneInView)
{
    // The fit to a tall window grows the view once the camera has bounded itself, and
    // a resized window changes it again: the bounds follow each time.
    auto& camera = *_drag->GetCamera();
    Drag({ 640.0f, 360.0f }, { 512.0f, 360.0f });
    Release();
    const float dragged = CameraX();
    ASSERT_GT(dragged, MinX);

    // Size 8 gives a half width of 14.22, so the bounds shrink to -5.78 and 15.78. The camera,
    // dragged to MinX + 4 = -7.11, now lies outside them and is pushed in to -5.78.
    camera.OrthographicSize = 8.0f;
    _world.Frames(1);
    const float wider = 8.0f * 1280.0f / 720.0f;
    EXPECT_NEAR(_drag->GetMinX(), LaneLeft + wider, 1e-4f);
    EXPECT_NEAR(_drag->GetMaxX(), LaneRight - wider, 1e-4f);
    EXPECT_NEAR(CameraX(), std::max(dragged, LaneLeft + wider), 1e-4f) << "no look past the lane's end";

    // An upright screen narrows the half width to 4.5, so the bounds widen to -15.5 and 25.5.
    _world->GetSystem<Engine::UI::EventSystem>().SetScreen({ 720, 1280 });
    _world.Frames(1);
    const float tall = 8.0f * 720.0f / 1280.0f;
    EXPECT_NEAR(_drag->GetMinX(), LaneLeft + tall, 1e-4f);
    EXPECT_GE(CameraX(), _drag->GetMinX());
    EXPECT_LE(CameraX(), _drag->GetMaxX());
}

TEST(CameraDragNarrowLane, ALaneNarrowerThanTheScreenKeepsTheCameraCentred)
{
    Testing::TestWorld world;
    Engine::GameObject& left = world->CreateObject("L");
    left.GetTransform().SetPosition({ -2.0f, 0.0f });
    Engine::GameObject& right = world->CreateObject("R");
    right.GetTransform().SetPosition({ 4.0f, 0.0f });
    Engine::GameObject& camera = world->CreateObject("Cam");
    camera.AddComponent<Engine::Camera>();
    auto& drag = camera.AddComponent<UI::CameraDrag>();
    // The lane is only 6 units wide, so keeping half a view inside each marker would put the
    // minimum above the maximum. Both bounds become the middle instead, (-2 + 4) / 2 = 1, and the
    // camera moves there within the call, with no frame run.
    drag.SetBounds(left, right);
    EXPECT_FLOAT_EQ(drag.GetMinX(), 1.0f);
    EXPECT_FLOAT_EQ(drag.GetMaxX(), 1.0f);
    EXPECT_FLOAT_EQ(camera.GetTransform().GetPosition().x, 1.0f);
}

} // namespace

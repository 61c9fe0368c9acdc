/*
 * Checks the camera's mapping between world and screen in both directions, then which camera Main
 * picks as cameras are enabled, disabled, given a depth and destroyed. World y runs up and screen
 * y down, with the camera's position at the middle of the screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Engine::Camera;
using Engine::Vec2;

struct MappingCase {
    const char* name;
    Vec2 cameraPosition;
    float orthographicSize;
    Vec2 screen;
    Vec2 world;
    Vec2 expected;
};

class CameraMapping : public ::testing::TestWithParam<MappingCase> { };

TEST_P(CameraMapping, MapsWorldToScreenAndBack)
{
    const MappingCase& c = GetParam();
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("Camera");
    object.GetTransform().SetPosition(c.cameraPosition);
    Camera& camera = object.AddComponent<Camera>();
    camera.OrthographicSize = c.orthographicSize;

    const Vec2 screen = camera.WorldToScreen(c.world, c.screen);
    EXPECT_NEAR(screen.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.expected.y, 1e-3f);
    // Maps the computed point back, not the expected one, so this checks that the two functions
    // undo each other.
    const Vec2 back = camera.ScreenToWorld(screen, c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
}

// In moved_camera_offset the world origin is 3 units left of and 2 below the camera: 640 - 3 * 72
// = 424 and 360 + 2 * 72 = 504. The portrait case has 800 / 8 = 100 px per unit, so x is 300 + 100
// = 400.
INSTANTIATE_TEST_SUITE_P(Cases, CameraMapping,
    ::testing::Values(
        // 720 px over 10 units: 72 px per unit on both axes.
        MappingCase { "centre", { 0, 0 }, 5.0f, { 1280, 720 }, { 0, 0 }, { 640, 360 } },
        MappingCase { "top_edge", { 0, 0 }, 5.0f, { 1280, 720 }, { 0, 5 }, { 640, 0 } },
        MappingCase { "y_up_is_screen_up", { 0, 0 }, 5.0f, { 1280, 720 }, { 2, -1 }, { 784, 432 } },
        MappingCase { "moved_camera", { 3, 2 }, 5.0f, { 1280, 720 }, { 3, 2 }, { 640, 360 } },
        MappingCase { "moved_camera_offset", { 3, 2 }, 5.0f, { 1280, 720 }, { 0, 0 }, { 424, 504 } },
        MappingCase { "wide_screen_sees_more_sideways", { 0, 0 }, 5.0f, { 1280, 720 }, { -8.888889f, 0 }, { 0, 360 } },
        MappingCase { "zoomed_in", { 0, 0 }, 2.5f, { 1280, 720 }, { 1, 1 }, { 784, 216 } },
        MappingCase { "portrait", { -1, 0 }, 4.0f, { 600, 800 }, { 0, 4 }, { 400, 0 } }),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return std::string(info.param.name); });

// The steps share one world and build on each other, so their order matters.
TEST(CameraMain, IsTheEnabledCameraWithLowestDepth)
{
    Testing::TestWorld world;
    EXPECT_EQ(Camera::Main(world.World()), nullptr);

    Camera& first = world->CreateObject("First").AddComponent<Camera>();
    Camera& second = world->CreateObject("Second").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world.World()), &first) << "ties go to the camera enabled first";

    // A lower depth wins even though this camera was enabled later.
    second.Depth = -1;
    EXPECT_EQ(Camera::Main(world.World()), &second);

    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(world.World()), &first) << "an inactive camera is not the main one";

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world.World()), nullptr);

    // The first camera is still disabled, so the second one is main again as soon as its object is
    // active.
    second.GetGameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(world.World()), &second);

    world->Destroy(second.GetGameObject());
    // Runs a frame after Destroy before looking at the registry again.
    world.Frames(1);
    EXPECT_EQ(Camera::Main(world.World()), nullptr) << "a destroyed camera leaves the registry";
}

} // namespace

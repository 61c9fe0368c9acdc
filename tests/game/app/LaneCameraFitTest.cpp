/*
 * Checks that HalfHeightFor keeps the given half height and raises it only when the window is too
 * narrow to show the given half width.
 */
#include "game/app/LaneCameraFit.h"

#include "game/battle/harness/BattleLane.h"

#include <gtest/gtest.h>

namespace {

// Whatever the window's shape, both Kings stay inside the view with the lane's height.
TEST(LaneCameraFit, TheViewHoldsBothKingsOnEveryShape)
{
    constexpr float halfHeight = 6.5f;
    constexpr float halfWidth = 11.5f;
    ASSERT_GT(halfWidth, Game::Battle::BattleLane::YourKingX) << "the width to keep must reach past the Kings";
    struct Case {
        const char* shape;
        float aspect;
    };
    for (const Case c : { Case { "1280 x 720", 16.0f / 9.0f }, Case { "800 x 600", 4.0f / 3.0f },
             Case { "720 x 1280", 9.0f / 16.0f }, Case { "ultrawide", 32.0f / 9.0f }, Case { "square", 1.0f } }) {
        const float fitted = App::LaneCameraFit::HalfHeightFor(c.aspect, halfHeight, halfWidth);
        EXPECT_GE(fitted, halfHeight) << c.shape;
        EXPECT_GE(fitted * c.aspect + 1e-4f, halfWidth) << c.shape;
        EXPECT_TRUE(fitted == halfHeight || fitted * c.aspect <= halfWidth + 1e-4f)
            << c.shape << ": no wider than needed";
    }
    // 11.5 / (4/3) = 8.625, which is more than 6.5, so the height grows. At 16:9 the view is
    // already 6.5 * 16/9 = 11.56 wide to each side, so 6.5 stays.
    EXPECT_FLOAT_EQ(App::LaneCameraFit::HalfHeightFor(4.0f / 3.0f, halfHeight, halfWidth), 8.625f)
        << "at 800 x 600 the height grows to fit the width";
}

} // namespace

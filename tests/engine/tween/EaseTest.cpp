/*
 * Checks the easing curves at both ends, at the middle, over a sweep of 200 steps and against one
 * another. One table of curves with their middle values feeds the parameterized tests, so a new
 * row is covered by each of them. The plain test at the end pairs In and Out curves from its own
 * list, which has to be extended separately.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using Engine::Ease;

struct EaseCase {
    Ease ease;
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    bool staysInRange; // false for the curves that overshoot
    float atHalf; // value at t = 0.5
};

const float Sqrt2Half = static_cast<float>(std::numbers::sqrt2 / 2.0);

const EaseCase Cases[] = {
    { Ease::Linear, "Linear", true, 0.5f },
    { Ease::InQuad, "InQuad", true, 0.25f },
    { Ease::OutQuad, "OutQuad", true, 0.75f },
    { Ease::InOutQuad, "InOutQuad", true, 0.5f },
    { Ease::InCubic, "InCubic", true, 0.125f },
    { Ease::OutCubic, "OutCubic", true, 0.875f },
    { Ease::InOutCubic, "InOutCubic", true, 0.5f },
    { Ease::InQuart, "InQuart", true, 0.0625f },
    { Ease::OutQuart, "OutQuart", true, 0.9375f },
    { Ease::InOutQuart, "InOutQuart", true, 0.5f },
    { Ease::InSine, "InSine", true, 1.0f - Sqrt2Half },
    { Ease::OutSine, "OutSine", true, Sqrt2Half },
    { Ease::InOutSine, "InOutSine", true, 0.5f },
    { Ease::InBack, "InBack", false, -0.0876975f },
    { Ease::OutBack, "OutBack", false, 1.0876975f },
    { Ease::InOutBack, "InOutBack", false, 0.5f },
    { Ease::InElastic, "InElastic", false, -0.015625f },
    { Ease::OutElastic, "OutElastic", false, 1.015625f },
    { Ease::InOutElastic, "InOutElastic", false, 0.5f },
};

class EaseCurve : public testing::TestWithParam<EaseCase> { };

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndClampsOutsideTheRange)
{
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Engine::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Engine::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    // Input outside 0 to 1 has to be clamped before the curve is applied: a bare t * t would give
    // 0.25 at -0.5 and 2.25 at 1.5.
    EXPECT_NEAR(Engine::Evaluate(c.ease, -0.5f), 0.0f, 1e-6f);
    EXPECT_NEAR(Engine::Evaluate(c.ease, 1.5f), 1.0f, 1e-6f);
}

TEST_P(EaseCurve, HasItsValueAtTheMiddle)
{
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
}

TEST_P(EaseCurve, RisesMonotonicallyWithinZeroToOneUnlessItOvershoots)
{
    const EaseCase& c = GetParam();
    float previous = 0.0f;
    bool monotonic = true;
    bool inRange = true;
    // Starts at 1 because previous already stands for the value at t = 0; i = 200 lands exactly on
    // t = 1.
    for (int i = 1; i <= 200; ++i) {
        const float value = Engine::Evaluate(c.ease, static_cast<float>(i) / 200.0f);
        monotonic = monotonic && value >= previous;
        inRange = inRange && value >= 0.0f && value <= 1.0f + 1e-6f;
        previous = value;
    }
    if (c.staysInRange) {
        EXPECT_TRUE(monotonic);
        EXPECT_TRUE(inRange);
    } else {
        // These curves need not be monotonic, but they must leave the range, so a wrong flag in
        // the table fails here.
        EXPECT_FALSE(inRange) << "an overshooting curve that never overshoots";
    }
}

INSTANTIATE_TEST_SUITE_P(All, EaseCurve, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

struct MirrorCase {
    Ease in;
    Ease out;
};

TEST(Ease, OutCurvesMirrorTheirInCurves)
{
    const MirrorCase pairs[]
        = { { Ease::InQuad, Ease::OutQuad }, { Ease::InCubic, Ease::OutCubic }, { Ease::InQuart, Ease::OutQuart },
              { Ease::InSine, Ease::OutSine }, { Ease::InBack, Ease::OutBack }, { Ease::InElastic, Ease::OutElastic } };
    for (const MirrorCase& pair : pairs) {
        for (float t : { 0.1f, 0.3f, 0.45f, 0.8f }) {
            // An Out curve is its In curve turned by half a turn: InQuad at 0.9 is 0.81, so
            // OutQuad at 0.1 must be 0.19.
            EXPECT_NEAR(Engine::Evaluate(pair.out, t), 1.0f - Engine::Evaluate(pair.in, 1.0f - t), 1e-5f)
                << "t = " << t;
        }
    }
}

} // namespace

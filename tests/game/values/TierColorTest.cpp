/*
 * Checks both ends of each colour band: tiers 1 to 3, 4 to 8, 9 to 13 and 14 to 18.
 */
#include "game/values/Color.h"

#include <gtest/gtest.h>

namespace {

TEST(TierColor, EachBattleLevelIsDrawnInTheMetalOfItsBand)
{
    struct Case {
        int tier;
        Engine::Color color;
    };
    for (const Case c :
        { Case { 1, Values::Color::bronze }, Case { 3, Values::Color::bronze }, Case { 4, Values::Color::silver },
            Case { 8, Values::Color::silver }, Case { 9, Values::Color::gold }, Case { 13, Values::Color::gold },
            Case { 14, Values::Color::diamond }, Case { 18, Values::Color::diamond } }) {
        EXPECT_EQ(Values::Color::GetTierColor(c.tier), c.color) << c.tier;
    }
    // The loop compares against the named constants, so only this line notices a change to gold's
    // own value.
    EXPECT_EQ(Values::Color::gold, (Engine::Color { 0.98f, 0.76f, 0.17f, 1.0f }));
}

} // namespace

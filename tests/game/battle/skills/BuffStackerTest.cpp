/*
 * Checks how one unit's buffs are stacked: amounts are held per kind and per source, and Get
 * returns the strongest of a kind, or -1 when none is held. A table of add and remove steps drives
 * the strongest-wins rule, with Get checked after each step. The other tests cover separate kinds,
 * absent and repeated sources, clearing, and kinds that cannot be stacked.
 */
#include "game/battle/skills/BuffStacker.h"

#include "game/battle/skills/SkillFakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Battle::BuffStacker;
using Meta::SkillType;
using SkillTesting::FatalText;

// For a removal the amount is not used and stands as 0 in the tables.
struct BuffStep {
    bool add;
    int source;
    int amount;
    int expectedInForce; // Get() after the step
};

// The name becomes part of the generated test's name, so it must be unique and hold only letters,
// digits or underscores.
struct StackCase {
    const char* name;
    SkillType kind;
    std::vector<BuffStep> steps;
};

class StrongestBuffWins : public testing::TestWithParam<StackCase> { };

TEST_P(StrongestBuffWins, AfterEveryStep)
{
    BuffStacker stacker;
    for (const BuffStep& step : GetParam().steps) {
        if (step.add) {
            stacker.AddBuff(step.source, GetParam().kind, step.amount);
        } else {
            // The tables remove only sources that are held at that point, so a false result here
            // is an error.
            EXPECT_TRUE(stacker.RemoveBuff(step.source, GetParam().kind));
        }
        EXPECT_EQ(stacker.Get(GetParam().kind), step.expectedInForce)
            << (step.add ? "after adding " : "after removing ") << step.source;
    }
}

// In the first case 130 gives way to 150, returns when source 2 leaves, and -1 follows when source
// 1 leaves as well. Equal amounts are still two entries, so removing one leaves 30 in force.
INSTANTIATE_TEST_SUITE_P(Buffs, StrongestBuffWins,
    testing::Values(StackCase { "TwoSpeedsStrongerEndsFirst", SkillType::MoveSpeedBuff,
                        { { true, 1, 130, 130 }, { true, 2, 150, 150 }, { false, 2, 0, 130 }, { false, 1, 0, -1 } } },
        StackCase { "WeakerArrivingLaterChangesNothing", SkillType::AttackBuff,
            { { true, 1, 50, 50 }, { true, 2, 20, 50 }, { false, 1, 0, 20 }, { false, 2, 0, -1 } } },
        StackCase { "EqualAmountsLeaveTheOtherInForce", SkillType::DefenceBuff,
            { { true, 4, 30, 30 }, { true, 9, 30, 30 }, { false, 4, 0, 30 }, { false, 9, 0, -1 } } },
        StackCase { "WeakerEndingFirstKeepsTheStrongest", SkillType::AttackSpeedBuff,
            { { true, 1, 120, 120 }, { true, 2, 150, 150 }, { true, 3, 110, 150 }, { false, 1, 0, 150 },
                { false, 2, 0, 110 }, { false, 3, 0, -1 } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuffStacker, KindsAreKeptApart)
{
    BuffStacker stacker;
    stacker.AddBuff(1, SkillType::MoveSpeedBuff, 150);
    stacker.AddBuff(1, SkillType::AttackBuff, 40);
    EXPECT_EQ(stacker.Get(SkillType::DefenceBuff), -1);
    EXPECT_EQ(stacker.Get(SkillType::AttackSpeedBuff), -1);
    EXPECT_TRUE(stacker.RemoveBuff(1, SkillType::MoveSpeedBuff));
    EXPECT_EQ(stacker.Get(SkillType::AttackBuff), 40);
}

TEST(BuffStacker, RemovingAnAbsentSourceReportsItAndChangesNothing)
{
    BuffStacker stacker;
    stacker.AddBuff(1, SkillType::DefenceBuff, 30);
    // Absent in two ways: another source for a held kind, then the held source for another kind.
    EXPECT_FALSE(stacker.Has(2, SkillType::DefenceBuff));
    EXPECT_FALSE(stacker.Has(1, SkillType::AttackBuff));
    EXPECT_TRUE(stacker.Has(1, SkillType::DefenceBuff));
    EXPECT_FALSE(stacker.RemoveBuff(2, SkillType::DefenceBuff));
    EXPECT_FALSE(stacker.RemoveBuff(1, SkillType::AttackBuff));
    EXPECT_EQ(stacker.Get(SkillType::DefenceBuff), 30);
}

TEST(BuffStacker, OneSourceHoldsOneAmountPerKind)
{
    BuffStacker stacker;
    stacker.AddBuff(3, SkillType::AttackBuff, 10);
    // A repeated source is an error; the amount is neither replaced by 90 nor raised to 100.
    EXPECT_FALSE(FatalText([&] { stacker.AddBuff(3, SkillType::AttackBuff, 90); }).empty());
    EXPECT_EQ(stacker.Get(SkillType::AttackBuff), 10);
}

TEST(BuffStacker, ClearEmptiesEveryKind)
{
    BuffStacker stacker;
    for (SkillType kind : Game::Battle::BuffKinds) {
        stacker.AddBuff(1, kind, 120);
    }
    stacker.Clear();
    for (SkillType kind : Game::Battle::BuffKinds) {
        EXPECT_EQ(stacker.Get(kind), -1);
        stacker.AddBuff(1, kind, 5); // the same source may give again after a clear
    }
}

// Kinds that have no list in the stacker.
class NotABuffKind : public testing::TestWithParam<SkillType> { };

TEST_P(NotABuffKind, EveryOperationFailsWithTheFixedText)
{
    BuffStacker stacker;
    const SkillType kind = GetParam();
    EXPECT_EQ(FatalText([&] { stacker.AddBuff(1, kind, 10); }), "잘못된 스킬 타입 접근");
    EXPECT_EQ(FatalText([&] { stacker.RemoveBuff(1, kind); }), "잘못된 스킬 타입 접근");
    // Reading fails too, so -1 from Get speaks of a valid kind with nothing held.
    EXPECT_EQ(FatalText([&] { stacker.Get(kind); }), "잘못된 스킬 타입 접근");
}

INSTANTIATE_TEST_SUITE_P(Buffs, NotABuffKind,
    testing::Values(SkillType::Attack, SkillType::Hp, SkillType::MultipleAttack, SkillType::Time, SkillType::Range),
    [](const testing::TestParamInfo<SkillType>& info) { return std::string(Meta::EnumName(info.param)); });

} // namespace

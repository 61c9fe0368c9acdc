#include "engine/core/GameObject.h"
#include "game/battle/skills/BuffKind.h"
#include "game/battle/skills/SkillFakes.h"
#include "game/battle/skills/SkillInvoker.h"
#include "game/meta/DesignData.h"
#include "game/meta/SkillMeta.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Meta::CharacterClass;
using Meta::SkillCondition;
using Meta::SkillType;
using SkillTesting::FakeUnit;

// The moment at which the hero asks for a skill of this condition, with an amount that
// satisfies any hit-point threshold.
SkillCondition MomentOf(SkillCondition condition)
{
    switch (condition) {
    case SkillCondition::Alive:
        return SkillCondition::Spawn;
    case SkillCondition::Length:
        return SkillCondition::MeetEnemy;
    default:
        return condition;
    }
}

// Every skill of the design tables, run through a whole life of its hero: it fires at its
// moment, lands, outlives its duration, and its hero dies. Whatever it gave must be gone
// then, except the attack buffs that are not lasting skills, which their targets keep.
TEST(DesignSkills, EverySkillFiresAndLeavesNothingBehindItsHero)
{
    Testing::TestGame world;
    Meta::DesignData& design = world.Design();
    SkillTesting::SkillRows rows;
    for (const Meta::SkillMeta& row : design.Table<Meta::SkillMeta>()) {
        rows.Add(row);
    }

    for (const Meta::SkillMeta& row : design.Table<Meta::SkillMeta>()) {
        SCOPED_TRACE(testing::Message() << "skill " << row.Id);
        SkillTesting::FakeLane lane(rows);
        FakeUnit hero(0, CharacterClass::Wizard, 2);
        FakeUnit melee(1, CharacterClass::Melee, 1);
        FakeUnit wizard(2, CharacterClass::Wizard, 0);
        FakeUnit front(0, CharacterClass::Tank, 6);
        FakeUnit rear(1, CharacterClass::Ranged, 9);
        auto& invoker = world->CreateObject("Hero").AddComponent<Game::Battle::SkillInvoker>();
        invoker.Set(3, &row, hero, true, lane);
        for (FakeUnit* unit : { &hero, &melee, &wizard }) {
            lane.Add(true, *unit);
        }
        lane.Add(false, front);
        lane.Add(false, rear);

        ASSERT_EQ(invoker.CheckSkill(MomentOf(row.SkillCondition), 0), row.NeedStop);
        if (row.SkillType == SkillType::Attack) {
            invoker.AttackToTarget(100);
            EXPECT_EQ(front.SkillHits.size() + rear.SkillHits.size(), 1u + (row.TargetCount > 1 ? 1u : 0u));
        }
        world.RunFor(row.SkillTime + 0.1);
        hero.Dead = true;
        invoker.CheckSkillEnd();

        FakeUnit later(3, CharacterClass::Wizard);
        lane.Add(true, later);
        const bool kept = row.SkillType == SkillType::AttackBuff && row.SkillCondition != SkillCondition::Alive;
        for (const FakeUnit* unit : { &melee, &wizard, &front, &rear, &later }) {
            for (SkillType kind : Game::Battle::BuffKinds) {
                if (!(kept && kind == SkillType::AttackBuff && unit != &later)) {
                    EXPECT_EQ(unit->InForce(kind), 0)
                        << "unit " << unit->Identifier() << " kind " << static_cast<int>(kind);
                }
            }
        }
        for (const auto& [animation, on] : hero.AnimationBools) {
            EXPECT_FALSE(on) << animation;
        }
        EXPECT_TRUE(lane.PassiveIcons.empty());
        EXPECT_EQ(hero.AttackLength, -1) << "the hero's own reach is back";
    }
}

} // namespace

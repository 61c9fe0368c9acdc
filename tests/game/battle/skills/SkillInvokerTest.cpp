/*
 * Checks how a hero's skill is armed, fired and ended by its SkillInvoker. Summon gives an invoker
 * its row, star grade, unit, side and the fake lane. CheckSkill then reports a moment of the
 * hero's life and fires a matching skill, AttackToTarget lands the damage of an attack skill, and
 * CheckSkillEnd takes back what a lasting skill gave. Tests read the outcome from the fake units
 * and the lane. Timed skills also depend on the world's clock, which a test moves with RunFor.
 */
#include "game/battle/skills/SkillInvoker.h"

#include "engine/core/GameObject.h"
#include "game/battle/skills/SkillFakes.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Game::Battle::SkillInvoker;
using Meta::CharacterClass;
using Meta::SkillCondition;
using Meta::SkillType;
using Meta::TargetSort;
using Meta::TargetType;
using SkillTesting::FakeUnit;
using SkillTesting::FatalText;
using SkillTesting::MakeSkill;

class SkillInvokerTest : public testing::Test {
protected:
    // A player hero with its own invoker, registered on the lane.
    struct Hero {
        FakeUnit unit;
        SkillInvoker* skill;
    };

    // A null row makes a hero without a skill, useful as a plain target. The hero is registered
    // but nothing fires, so a test must call CheckSkill itself, even for the spawn moment.
    Hero& Summon(int identifier, const Meta::SkillMeta* row, int star = 1, bool isMine = true,
        CharacterClass characterClass = CharacterClass::Melee, float x = 0)
    {
        auto& invoker = world->CreateObject("Hero").AddComponent<SkillInvoker>();
        // Stored on the heap before Set takes a reference to the unit, so the unit keeps its
        // address when the vector grows.
        heroes.push_back(std::make_unique<Hero>(Hero { FakeUnit(identifier, characterClass, x), &invoker }));
        Hero& hero = *heroes.back();
        // Set comes before the lane registration, so saved skills of others reach a unit whose
        // invoker is already prepared.
        invoker.Set(star, row, hero.unit, isMine, lane);
        lane.Add(isMine, hero.unit);
        return hero;
    }

    FakeUnit& Enemy(int identifier, float x, bool dead = false)
    {
        enemies.push_back(std::make_unique<FakeUnit>(identifier, CharacterClass::Melee, x));
        // Marked dead before it is registered, so skills saved for its side leave no buff on it.
        enemies.back()->Dead = dead;
        lane.Add(false, *enemies.back());
        return *enemies.back();
    }

    Testing::TestWorld world;
    SkillTesting::SkillRows rows;
    // Declared after rows, since both of its savers look skills up there.
    SkillTesting::FakeLane lane { rows };
    std::vector<std::unique_ptr<Hero>> heroes;
    std::vector<std::unique_ptr<FakeUnit>> enemies;
};

// The skill is available when star is at least triggerGrade: 2 of 2 and 3 of 2 fire, 1 of 2 does
// not.
struct GradeCase {
    int star;
    int triggerGrade;
    bool fires;
};

class SkillByStarGrade : public SkillInvokerTest, public testing::WithParamInterface<GradeCase> { };

TEST_P(SkillByStarGrade, FiresOnlyFromItsGrade)
{
    Meta::SkillMeta row = MakeSkill(1, SkillType::Hp, SkillCondition::Spawn, 20);
    row.TriggerGrade = GetParam().triggerGrade;
    Hero& hero = Summon(0, &rows.Add(row), GetParam().star);
    EXPECT_EQ(hero.skill->HasSkill(), GetParam().fires);
    // Called for each case, also below the grade, where it must do nothing and leave Heals empty.
    hero.skill->CheckSkill(SkillCondition::Spawn);
    EXPECT_EQ(hero.unit.Heals.size(), GetParam().fires ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillByStarGrade,
    testing::Values(GradeCase { 1, 2, false }, GradeCase { 2, 2, true }, GradeCase { 3, 2, true },
        GradeCase { 2, 3, false }, GradeCase { 1, 1, true }),
    [](const testing::TestParamInfo<GradeCase>& info) {
        return "Star" + std::to_string(info.param.star) + "Trigger" + std::to_string(info.param.triggerGrade);
    });

TEST_F(SkillInvokerTest, TheSameHeroSummonedAgainAtAHigherGradeHasItsSkill)
{
    Meta::SkillMeta row = MakeSkill(1, SkillType::Hp, SkillCondition::Spawn, 20);
    row.TriggerGrade = 2;
    const Meta::SkillMeta& skill = rows.Add(row);
    Hero& hero = Summon(0, &skill, 1);
    EXPECT_FALSE(hero.skill->CheckSkill(SkillCondition::Spawn));
    // Set runs a second time on the same invoker with 2 stars. The refused check at 1 star must
    // not have used the skill up.
    hero.skill->Set(2, &skill, hero.unit, true, lane);
    hero.skill->CheckSkill(SkillCondition::Spawn);
    EXPECT_EQ(hero.unit.Heals, std::vector<float> { 20 });
}

// The row's own condition and its threshold, against the moment and amount reported by the hero.
struct ConditionCase {
    const char* name;
    SkillCondition own;
    float triggerValue;
    SkillCondition moment;
    float amount;
    bool fires;
};

class SkillByCondition : public SkillInvokerTest, public testing::WithParamInterface<ConditionCase> { };

TEST_P(SkillByCondition, FiresAtItsMomentOnly)
{
    Meta::SkillMeta row = MakeSkill(1, SkillType::AttackBuff, GetParam().own, 20);
    row.TriggerValue = GetParam().triggerValue;
    // Makes CheckSkill return true when the skill fires, so its result can be compared with the
    // case directly.
    row.NeedStop = true;
    Hero& hero = Summon(0, &rows.Add(row));
    EXPECT_EQ(hero.skill->CheckSkill(GetParam().moment, GetParam().amount), GetParam().fires);
    EXPECT_EQ(hero.unit.InForce(SkillType::AttackBuff), GetParam().fires ? 20 : 0);
    // A moment that does not match leaves the skill unspent for a later one.
    EXPECT_EQ(hero.skill->CanUseSkill(), !GetParam().fires);
}

// Two conditions answer to another moment: Length fires at MeetEnemy and Alive at Spawn. The
// hit-point threshold is inclusive: with 0.5, an amount of 0.51 does not fire and 0.5 does. An
// amount of 0 is below any of these thresholds and fires too.
INSTANTIATE_TEST_SUITE_P(Skills, SkillByCondition,
    testing::Values(
        ConditionCase { "FirstHit", SkillCondition::FirstAttacked, 0, SkillCondition::FirstAttacked, 0, true },
        ConditionCase { "FirstHitNotAtSpawn", SkillCondition::FirstAttacked, 0, SkillCondition::Spawn, 0, false },
        ConditionCase { "MeetEnemy", SkillCondition::MeetEnemy, 0, SkillCondition::MeetEnemy, 0, true },
        ConditionCase { "LengthAtMeetEnemy", SkillCondition::Length, 6, SkillCondition::MeetEnemy, 0, true },
        ConditionCase { "Spawn", SkillCondition::Spawn, 0, SkillCondition::Spawn, 0, true },
        ConditionCase { "AliveAtSpawn", SkillCondition::Alive, 0, SkillCondition::Spawn, 0, true },
        ConditionCase { "AliveNotAtMeetEnemy", SkillCondition::Alive, 0, SkillCondition::MeetEnemy, 0, false },
        ConditionCase { "HpAboveThreshold", SkillCondition::Hp, 0.5f, SkillCondition::Hp, 0.51f, false },
        ConditionCase { "HpAtThreshold", SkillCondition::Hp, 0.5f, SkillCondition::Hp, 0.5f, true },
        ConditionCase { "HpAsTheHeroDies", SkillCondition::Hp, 0.3f, SkillCondition::Hp, 0, true },
        ConditionCase { "HpNotOnFirstHit", SkillCondition::Hp, 0.5f, SkillCondition::FirstAttacked, 0, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillInvokerTest, ASkillFiresOnceAndReportsWhetherItStopsTheHero)
{
    for (bool needStop : { false, true }) {
        Meta::SkillMeta row = MakeSkill(needStop ? 2 : 1, SkillType::Hp, SkillCondition::FirstAttacked, 10);
        row.NeedStop = needStop;
        Hero& hero = Summon(needStop ? 1 : 0, &rows.Add(row));
        EXPECT_EQ(hero.skill->CheckSkill(SkillCondition::FirstAttacked), needStop);
        // With needStop false the first call returned false as well, so the single heal below is
        // what proves that the second call fired nothing.
        EXPECT_FALSE(hero.skill->CheckSkill(SkillCondition::FirstAttacked));
        EXPECT_EQ(hero.unit.Heals.size(), 1u);
    }
    // Pairs of hero identifier and skill id: one report per hero, none for the repeated checks.
    EXPECT_EQ(lane.Fired, (std::vector<std::pair<int, int>> { { 0, 1 }, { 1, 2 } }));
}

TEST_F(SkillInvokerTest, AFrontSortedAttackHitsTheKingWhenNoEnemyLives)
{
    Meta::SkillMeta row = MakeSkill(1, SkillType::Attack, SkillCondition::MeetEnemy, 250, TargetType::Enemy);
    row.Animation = "Skill";
    // Both enemies are registered but dead, so the search must pass over them and not just find an
    // empty side.
    Enemy(0, 8, true);
    Enemy(1, 5, true);
    Hero& hero = Summon(0, &rows.Add(row));
    hero.skill->CheckSkill(SkillCondition::MeetEnemy);
    // Firing only starts the animation; no damage is dealt until AttackToTarget is called.
    EXPECT_EQ(hero.unit.SkillAttacks, std::vector<std::string> { "Skill" });
    hero.skill->AttackToTarget(40);
    // The skill amount is a percentage of the damage passed in: 40 * 250 / 100 = 100.
    EXPECT_EQ(lane.YourKingHits, std::vector<float> { 100 });
    EXPECT_TRUE(lane.MyKingHits.empty());
    for (const auto& enemy : enemies) {
        EXPECT_TRUE(enemy->SkillHits.empty());
    }
}

TEST_F(SkillInvokerTest, AFrontSortedAttackHitsTheFrontEnemyAndSparesTheKing)
{
    Meta::SkillMeta row = MakeSkill(1, SkillType::Attack, SkillCondition::MeetEnemy, 250, TargetType::Enemy);
    row.Animation = "Skill";
    FakeUnit& back = Enemy(0, 9);
    // Added second but standing at the smaller x, so position decides the target and not the order
    // of arrival.
    FakeUnit& front = Enemy(1, 4);
    Hero& hero = Summon(0, &rows.Add(row));
    hero.skill->CheckSkill(SkillCondition::MeetEnemy);
    hero.skill->AttackToTarget(40);
    EXPECT_EQ(front.SkillHits, std::vector<float> { 100 });
    EXPECT_TRUE(back.SkillHits.empty());
    EXPECT_TRUE(lane.YourKingHits.empty());
}

TEST_F(SkillInvokerTest, ABackSortedAttackNeverHitsTheKingAndBringsTheCameraToItsTarget)
{
    Meta::SkillMeta row
        = MakeSkill(1, SkillType::Attack, SkillCondition::MeetEnemy, 100, TargetType::Enemy, TargetSort::Back);
    row.Animation = "BackStab";
    row.EffectToTarget = Meta::ParticleType::BackAttacked;
    Hero& hero = Summon(0, &rows.Add(row));
    hero.skill->CheckSkill(SkillCondition::MeetEnemy);
    // With no enemy on the lane this attack finds nobody. Unlike a front-sorted one, it must not
    // fall through to the King.
    hero.skill->AttackToTarget(30);
    EXPECT_TRUE(lane.YourKingHits.empty());

    FakeUnit& front = Enemy(0, 2);
    FakeUnit& rear = Enemy(1, 12);
    // The skill was fired once above, yet the attack can still land now that enemies exist.
    hero.skill->AttackToTarget(30);
    // For the player the back is the largest x, so the unit at 12 is hit: 30 * 100 / 100 = 30.
    EXPECT_EQ(rear.SkillHits, std::vector<float> { 30 });
    EXPECT_EQ(rear.Effects, std::vector<Meta::ParticleType> { Meta::ParticleType::BackAttacked });
    EXPECT_TRUE(front.SkillHits.empty());
    // One entry, the rear enemy's identifier; the attack that found nobody moved no camera.
    EXPECT_EQ(lane.Focused, std::vector<int> { 1 });
}

TEST_F(SkillInvokerTest, AReachSkillWaitsWithItsOwnReachAndRestoresTheHerosAfterItsAttack)
{
    Meta::SkillMeta row = MakeSkill(1, SkillType::Attack, SkillCondition::Length, 150, TargetType::Enemy);
    row.TriggerValue = 7;
    row.Animation = "Snipe";
    Hero& hero = Summon(0, &rows.Add(row));
    // The row's trigger value becomes the hero's reach as soon as the skill is set, before any
    // moment is reported.
    EXPECT_FLOAT_EQ(hero.unit.AttackLength, 7);
    hero.skill->CheckSkill(SkillCondition::MeetEnemy);
    // Firing is enough to give the reach back; this test never calls AttackToTarget.
    EXPECT_FLOAT_EQ(hero.unit.AttackLength, -1);
}

TEST_F(SkillInvokerTest, ATimedDefenceBuffIsReleasedWhenItsTimeIsUp)
{
    Meta::SkillMeta row = MakeSkill(
        1, SkillType::DefenceBuff, SkillCondition::FirstAttacked, 40, TargetType::Friends, TargetSort::ExceptSelf);
    row.SkillTime = 5;
    row.EffectToTarget = Meta::ParticleType::Shield;
    Hero& guard = Summon(0, &rows.Add(row));
    Hero& other = Summon(1, nullptr);
    guard.skill->CheckSkill(SkillCondition::FirstAttacked);
    EXPECT_EQ(other.unit.InForce(SkillType::DefenceBuff), 40);
    EXPECT_EQ(guard.unit.Buffs.Get(SkillType::DefenceBuff), -1) << "the giver is not its own target";
    EXPECT_EQ(other.unit.Effects, std::vector<Meta::ParticleType> { Meta::ParticleType::Shield });

    // Stops just short of the 5 seconds; the next step brings the total to 5.1 and passes the end.
    world.RunFor(4.9);
    EXPECT_EQ(other.unit.InForce(SkillType::DefenceBuff), 40);
    world.RunFor(0.2);
    EXPECT_EQ(other.unit.InForce(SkillType::DefenceBuff), 0);
    // The effect on the target ends together with the buff.
    EXPECT_TRUE(other.unit.Effects.empty());
    EXPECT_FALSE(guard.skill->IsTimerRunning());
}

TEST_F(SkillInvokerTest, ADefenceBuffIsReleasedWhenItsHeroDiesFirst)
{
    Meta::SkillMeta row = MakeSkill(
        1, SkillType::DefenceBuff, SkillCondition::FirstAttacked, 40, TargetType::Friends, TargetSort::ExceptSelf);
    row.SkillTime = 5;
    Hero& guard = Summon(0, &rows.Add(row));
    Hero& other = Summon(1, nullptr);
    guard.skill->CheckSkill(SkillCondition::FirstAttacked);
    world.RunFor(2);
    // Marked dead before the end is reported, so the release must work although the giver's own
    // unit now ignores buff calls.
    guard.unit.Dead = true;
    guard.skill->CheckSkillEnd();
    EXPECT_EQ(other.unit.InForce(SkillType::DefenceBuff), 0);
    EXPECT_FALSE(guard.skill->IsTimerRunning());

    // A later guard from another hero is not taken away by the first one's stopped timer.
    other.unit.AddBuff(7, SkillType::DefenceBuff, 25);
    // 2 + 4 = 6 seconds since firing, past the 5 at which the stopped timer would have run out.
    world.RunFor(4);
    EXPECT_EQ(other.unit.InForce(SkillType::DefenceBuff), 25);
}

TEST_F(SkillInvokerTest, ASkillFiredByTheKillingHitGivesNoBuffThatOutlivesItsHero)
{
    Meta::SkillMeta row
        = MakeSkill(1, SkillType::DefenceBuff, SkillCondition::Hp, 40, TargetType::Friends, TargetSort::ExceptSelf);
    row.SkillTime = 5;
    row.TriggerValue = 0.5f;
    Hero& guard = Summon(0, &rows.Add(row));
    Hero& other = Summon(1, nullptr);
    guard.unit.Dead = true;
    // Nothing has fired yet, so this call has nothing to take back; the next one fires on a hero
    // already dead.
    guard.skill->CheckSkillEnd(); // the death, before the hit's hit-point check
    guard.skill->CheckSkill(SkillCondition::Hp, 0);
    // The skill still counts as fired, but it gives no buff and starts no timer, since no later
    // call would release them.
    EXPECT_EQ(lane.Fired.size(), 1u);
    EXPECT_EQ(other.unit.InForce(SkillType::DefenceBuff), 0);
    EXPECT_FALSE(guard.skill->IsTimerRunning());
}

TEST_F(SkillInvokerTest, AnUnfiredOrInstantSkillHasNothingToEndAtDeath)
{
    Meta::SkillMeta row
        = MakeSkill(1, SkillType::DefenceBuff, SkillCondition::Hp, 40, TargetType::Friends, TargetSort::ExceptSelf);
    row.SkillTime = 5;
    row.TriggerValue = 0.5f;
    Hero& guard = Summon(0, &rows.Add(row));
    Hero& other = Summon(1, nullptr);
    other.unit.AddBuff(0, SkillType::DefenceBuff, 10); // same source id, another life's buff
    // The guard's identifier is also 0, so an unguarded release would take this buff. With the
    // skill unfired, the end must touch nothing.
    guard.skill->CheckSkillEnd();
    EXPECT_EQ(other.unit.InForce(SkillType::DefenceBuff), 10);
}

TEST_F(SkillInvokerTest, AliveSkillReachesLaterArrivalsAndLeavesWithItsHero)
{
    Meta::SkillMeta row
        = MakeSkill(1, SkillType::AttackBuff, SkillCondition::Alive, 30, TargetType::Friends, TargetSort::ExceptSelf);
    row.Animation = "Aura";
    const Meta::SkillMeta& aura = rows.Add(row);
    // One hero stands before the aura fires and another comes after, so both ways of receiving it
    // are covered: the direct gift and the saver.
    Hero& early = Summon(0, nullptr);
    Hero& giver = Summon(1, &aura);
    giver.skill->CheckSkill(SkillCondition::Spawn);
    EXPECT_EQ(early.unit.InForce(SkillType::AttackBuff), 30);
    // The icon carries the character id, 101 for this giver, and not its identifier 1.
    EXPECT_EQ(lane.PassiveIcons, (std::map<SkillType, int> { { SkillType::AttackBuff, giver.unit.CharacterId() } }));
    EXPECT_TRUE(giver.unit.AnimationBools["Aura"]);

    // Receives the aura inside Summon, when the lane adjusts the newcomer to the skills saved for
    // its side.
    Hero& late = Summon(2, nullptr);
    FakeUnit& enemy = Enemy(0, 5);
    EXPECT_EQ(late.unit.InForce(SkillType::AttackBuff), 30);
    EXPECT_EQ(enemy.InForce(SkillType::AttackBuff), 0);

    giver.unit.Dead = true;
    giver.skill->CheckSkillEnd();
    EXPECT_EQ(early.unit.InForce(SkillType::AttackBuff), 0);
    EXPECT_EQ(late.unit.InForce(SkillType::AttackBuff), 0);
    EXPECT_TRUE(lane.PassiveIcons.empty());
    EXPECT_FALSE(giver.unit.AnimationBools["Aura"]);

    // Shows that the saved entry is gone too, and not just the buffs already handed out.
    Hero& after = Summon(3, nullptr);
    EXPECT_EQ(after.unit.InForce(SkillType::AttackBuff), 0);
}

TEST_F(SkillInvokerTest, ThePassiveIconStaysWhileAnotherHeroKeepsItsKindSaved)
{
    const Meta::SkillMeta& aura = rows.Add(
        MakeSkill(1, SkillType::AttackBuff, SkillCondition::Alive, 30, TargetType::Friends, TargetSort::ExceptSelf));
    Hero& first = Summon(0, &aura);
    Hero& second = Summon(1, &aura);
    first.skill->CheckSkill(SkillCondition::Spawn);
    second.skill->CheckSkill(SkillCondition::Spawn);
    // Both heroes save the same kind, but only the first save is reported as new, so the icon
    // keeps the first hero's character id.
    EXPECT_EQ(lane.PassiveIcons.at(SkillType::AttackBuff), first.unit.CharacterId());
    // The kind still has the second hero's entry, so this removal is not the last one and the icon
    // must stay.
    first.skill->CheckSkillEnd();
    EXPECT_EQ(lane.PassiveIcons.count(SkillType::AttackBuff), 1u);
    // Neither aura reaches its own giver: the 30 on the first hero comes from the second.
    EXPECT_EQ(first.unit.InForce(SkillType::AttackBuff), 30) << "the second aura still holds";
    second.skill->CheckSkillEnd();
    EXPECT_TRUE(lane.PassiveIcons.empty());
}

TEST_F(SkillInvokerTest, TheOpponentsAliveSkillsShowNoPassiveIcon)
{
    const Meta::SkillMeta& aura = rows.Add(
        MakeSkill(1, SkillType::AttackBuff, SkillCondition::Alive, 30, TargetType::Friends, TargetSort::ExceptSelf));
    // Summoned on the other side, so its friends are the units added through Enemy.
    Hero& giver = Summon(0, &aura, 1, false);
    giver.skill->CheckSkill(SkillCondition::Spawn);
    EXPECT_TRUE(lane.PassiveIcons.empty());
    FakeUnit& laterEnemy = Enemy(5, 3);
    // The aura itself works for that side; only the icon is left out.
    EXPECT_EQ(laterEnemy.InForce(SkillType::AttackBuff), 30);
}

TEST_F(SkillInvokerTest, AMultipleAttackBurstEndingEarlyEndsTheSkill)
{
    // For this kind the amount is a number of attacks, so 3 is passed to the hero unchanged.
    Meta::SkillMeta row = MakeSkill(1, SkillType::MultipleAttack, SkillCondition::MeetEnemy, 3, TargetType::Self);
    row.Animation = "Fury";
    Hero& hero = Summon(0, &rows.Add(row));
    hero.skill->CheckSkill(SkillCondition::MeetEnemy);
    EXPECT_EQ(hero.unit.FastAttacks, 3);
    EXPECT_TRUE(hero.unit.AnimationBools["Fury"]);
    EXPECT_FALSE(hero.skill->IsTimerRunning()) << "a burst is counted in attacks, not seconds";

    // The hero's attack end found no enemy left in range and cut the burst short.
    hero.skill->CheckSkillEnd();
    EXPECT_FALSE(hero.unit.AnimationBools["Fury"]);
    // Ending twice must be harmless: the animation simply stays off.
    hero.skill->CheckSkillEnd();
    EXPECT_FALSE(hero.unit.AnimationBools["Fury"]);
    EXPECT_FALSE(hero.skill->CheckSkill(SkillCondition::MeetEnemy)) << "the burst does not come back";
    EXPECT_EQ(hero.unit.FastAttacks, 3);
}

TEST_F(SkillInvokerTest, HealsReachEveryWizardTheHealerIncluded)
{
    Meta::SkillMeta row
        = MakeSkill(1, SkillType::Hp, SkillCondition::FirstAttacked, 35, TargetType::Friends, TargetSort::Wizard);
    row.EffectToTarget = Meta::ParticleType::Heal;
    Hero& healer = Summon(0, &rows.Add(row), 1, true, CharacterClass::Wizard);
    Hero& melee = Summon(1, nullptr);
    Hero& wizard = Summon(2, nullptr, 1, true, CharacterClass::Wizard);
    healer.skill->CheckSkill(SkillCondition::FirstAttacked);
    EXPECT_EQ(healer.unit.Heals, std::vector<float> { 35 });
    EXPECT_EQ(wizard.unit.Heals, std::vector<float> { 35 });
    EXPECT_TRUE(melee.unit.Heals.empty());
    EXPECT_EQ(wizard.unit.Effects, std::vector<Meta::ParticleType> { Meta::ParticleType::Heal });
}

struct SpeedCase {
    const char* name;
    SkillType kind;
};

class TimedSpeedBuff : public SkillInvokerTest, public testing::WithParamInterface<SpeedCase> { };

// The same check runs for both speed kinds, with the target count holding the buff to the front
// enemy at x 3.
TEST_P(TimedSpeedBuff, HoldsForItsTimeOnTheChosenEnemies)
{
    Meta::SkillMeta row = MakeSkill(1, GetParam().kind, SkillCondition::MeetEnemy, 60, TargetType::Enemy);
    row.SkillTime = 3;
    row.TargetCount = 1;
    // The enemies are placed before the skill fires, because its targets are chosen at that
    // moment.
    FakeUnit& front = Enemy(0, 3);
    FakeUnit& rear = Enemy(1, 10);
    Hero& hero = Summon(0, &rows.Add(row));
    hero.skill->CheckSkill(SkillCondition::MeetEnemy);
    EXPECT_EQ(front.InForce(GetParam().kind), 60);
    EXPECT_EQ(rear.InForce(GetParam().kind), 0);
    // Slightly more than the 3 seconds, so that the release has run by the time of the check.
    world.RunFor(3.05);
    EXPECT_EQ(front.InForce(GetParam().kind), 0);
}

INSTANTIATE_TEST_SUITE_P(Skills, TimedSpeedBuff,
    testing::Values(
        SpeedCase { "MoveSpeed", SkillType::MoveSpeedBuff }, SpeedCase { "AttackSpeed", SkillType::AttackSpeedBuff }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillInvokerTest, AKindWithoutBuffListsFailsWithTheFixedTextAndLeavesNoTimer)
{
    for (SkillType kind : { SkillType::Time, SkillType::Range }) {
        // The kind's number serves as skill id and hero identifier, which keeps the two rounds
        // apart on the shared lane.
        Meta::SkillMeta row = MakeSkill(static_cast<int>(kind), kind, SkillCondition::Spawn, 10);
        row.SkillTime = 2;
        Hero& hero = Summon(static_cast<int>(kind), &rows.Add(row));
        EXPECT_EQ(FatalText([&] { hero.skill->CheckSkill(SkillCondition::Spawn); }), "잘못된 스킬 타입 접근");
        EXPECT_FALSE(hero.skill->IsTimerRunning());
    }
    // Runs past the 2 seconds of both skills. A timer left behind would come due here, where no
    // FatalText catches its error.
    world.RunFor(3);
}

// Hp is a valid kind for a skill fired once, as other tests show. Under Alive it would have to be
// saved as a lasting buff, and that kind has no list.
TEST_F(SkillInvokerTest, AnAliveSkillThatIsNoBuffFailsWithTheFixedText)
{
    Meta::SkillMeta row = MakeSkill(1, SkillType::Hp, SkillCondition::Alive, 10);
    Hero& hero = Summon(0, &rows.Add(row));
    EXPECT_EQ(FatalText([&] { hero.skill->CheckSkill(SkillCondition::Spawn); }), "잘못된 스킬 타입 접근");
}

TEST_F(SkillInvokerTest, ATargetTypeOutsideTheThreeFailsWithTheFixedText)
{
    // The cast makes a value that matches no named target type. The kind and condition are valid,
    // so the different error text points to the target alone.
    Meta::SkillMeta row = MakeSkill(1, SkillType::Hp, SkillCondition::Spawn, 10, static_cast<TargetType>(3));
    Hero& hero = Summon(0, &rows.Add(row));
    EXPECT_EQ(FatalText([&] { hero.skill->CheckSkill(SkillCondition::Spawn); }), "잘못된 타겟 설정");
}

} // namespace

/*
 * Checks when things happen to a hero: how long freezes and poison last, when poison ticks land,
 * and how far apart attacks hit. Tests note the rig's time at the start, run it to just before or
 * just after an expected moment, and compare statuses or the hit times that the rig's events
 * recorded, with Slack as the tolerance. Targets in the attack tests are frozen so that they stay
 * in reach and do not fight back.
 */
#include "UnitRig.h"
#include "engine/core/GameObject.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/Runner.h"
#include "game/battle/units/Character.h"
#include "game/meta/CharacterRepository.h"

#include <gtest/gtest.h>

namespace UnitTests {
namespace {

using Game::Battle::Character;
using Game::Battle::CharacterStatus;

// One physics step and a frame of slack either side of an expected moment.
constexpr double Slack = 0.04;

// Side and identifier together name a hero in the recorded events, so hits can be filtered down to
// one target.
UnitTag TagOf(const Character& hero)
{
    return UnitTag::Hero(hero.IsMine(), hero.Identifier());
}

struct FreezeCase {
    const char* name;
    float first;
    // A second freeze `secondAfter` seconds into the first; 0 length for none.
    float secondAfter;
    float second;
    // Seconds from the first freeze to the thaw, which is the earlier of the two timers' ends: a 2
    // s freeze joined at 0.5 s by one of 1 s thaws at 0.5 + 1 = 1.5.
    double thawAt;
};

class HeroFreeze : public ::testing::TestWithParam<FreezeCase> { };

TEST_P(HeroFreeze, StopsAndRunsOnWhenTheFirstTimerEnds)
{
    const FreezeCase& c = GetParam();
    UnitRig rig;
    Character& hero = rig.SpawnHero(1, false, 10.0f);
    rig.UntilRunning(hero);
    // Later runs are worked out from this moment less the time already spent, so the second
    // freeze's delay does not shift the checks.
    const double start = rig.Time();
    hero.Freeze(c.first, true);
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Freezing);
    EXPECT_FALSE(hero.GetRunner().IsRunning());
    const float frozenX = hero.GetPosition().x;
    if (c.second > 0) {
        rig.RunFor(c.secondAfter);
        hero.Freeze(c.second, false);
        EXPECT_EQ(hero.FreezeEffectCount(), 2u) << "each freeze shows its own ice";
    }

    // Stops just short of the thaw. With a thaw at 1.5 and 0.5 s already run, this advances 1.5 -
    // 0.04 - 0.5 = 0.96 s.
    rig.RunFor(start + c.thawAt - Slack - rig.Time());
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Freezing);
    EXPECT_FLOAT_EQ(hero.GetPosition().x, frozenX) << "a frozen hero does not move";

    // Crosses from one Slack before the thaw to one Slack after it.
    rig.RunFor(2 * Slack);
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Running) << "no enemy in range: it runs on";
    // The ice of both freezes goes at the thaw, even when one of the timers has time left.
    EXPECT_EQ(hero.FreezeEffectCount(), 0u);

    // The later timer of the same freeze ends without touching the running hero.
    const double lastEnd = std::max<double>(c.first, c.secondAfter + c.second);
    // For a 1 s freeze joined at 0.5 s by one of 2 s, the last timer ends at 2.5 s, well after the
    // thaw at 1 s. With a single freeze the moment is already reached and this adds next to
    // nothing.
    rig.RunFor(start + lastEnd + Slack - rig.Time());
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Running);
    EXPECT_TRUE(hero.GetRunner().IsRunning());
    EXPECT_LT(hero.GetPosition().x, frozenX) << "the opponent's hero runs toward smaller x";
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroFreeze,
    ::testing::Values(FreezeCase { "SingleFreeze", 2.0f, 0.0f, 0.0f, 2.0 },
        FreezeCase { "ShorterSecondFreezeThawsFirst", 2.0f, 0.5f, 1.0f, 1.5 },
        FreezeCase { "LongerSecondFreezeDoesNotExtend", 1.0f, 0.5f, 2.0f, 1.0 }),
    [](const ::testing::TestParamInfo<FreezeCase>& info) { return std::string(info.param.name); });

TEST(HeroFreeze, EnemyInRangeAtTheEndAttacksAtOnce)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.UntilRunning(hero);
    hero.Freeze(2.0f, true);
    // An enemy arriving in range while the hero is frozen is not answered yet.
    const float x = hero.GetPosition().x;
    // Placed relative to where the hero stopped, as it has run some way from its spawn point by
    // now.
    Character& enemy = rig.SpawnHero(3, false, x + 1.0f);
    enemy.Freeze(10.0f, true);
    rig.RunFor(1.0);
    EXPECT_FALSE(hero.IsAttacking());
    // Shows that the enemy is in reach, so the freeze alone is what holds the attack back.
    ASSERT_TRUE(hero.GetAttacker().CheckAttack());
    // Brings the total to 2.04 s, just past the end of the 2 s freeze.
    rig.RunFor(1.0 + Slack);
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Standing);
    EXPECT_TRUE(hero.IsAttacking());
    EXPECT_FALSE(hero.GetRunner().IsRunning());
}

struct DotCase {
    const char* name;
    float interval;
    int ticks;
    // The tick's share of the hero's hit points.
    float dotShare;
    // Hits expected on record, which is fewer than `ticks` when the hero dies on the way.
    std::size_t hits;
    bool dies;
};

class HeroDamageOverTime : public ::testing::TestWithParam<DotCase> { };

// The first tick lands at once, so three ticks a second apart come at 0, 1 and 2 s. At 0.6 of the
// hero's hit points each, the second tick brings the total to 1.2 and kills, so the third must not
// be recorded.
TEST_P(HeroDamageOverTime, TicksFromTheFirstMomentUntilDoneOrDead)
{
    const DotCase& c = GetParam();
    UnitRig rig;
    Character& hero = rig.SpawnHero(3, false, 10.0f);
    rig.UntilRunning(hero);
    const float dot = hero.Hp() * c.dotShare;
    const double start = rig.Time();
    hero.DotAttacked(dot, c.interval, c.ticks);
    EXPECT_EQ(hero.IsPoisoned(), c.ticks > 0) << "without ticks the poison ends at once";

    // Runs the full course even when the hero should die early, so a tick after death would show
    // up in the count.
    rig.RunFor(c.interval * c.ticks + Slack);
    const std::vector<double> times = rig.Events.HitTimes(TagOf(hero), DamageType::Dot);
    ASSERT_EQ(times.size(), c.hits);
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(times[i] - start, c.interval * static_cast<double>(i), Slack) << "tick " << i;
    }
    EXPECT_EQ(hero.IsDie(), c.dies);
    EXPECT_FALSE(hero.IsPoisoned());
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroDamageOverTime,
    ::testing::Values(DotCase { "ThreeTicksASecondApart", 1.0f, 3, 0.1f, 3, false },
        DotCase { "DeathAtTheSecondTickEndsIt", 1.0f, 3, 0.6f, 2, true },
        DotCase { "NoTicksNoHit", 0.5f, 0, 0.1f, 0, false }),
    [](const ::testing::TestParamInfo<DotCase>& info) { return std::string(info.param.name); });

// The last of the three ticks falls at 2 s, yet the poison holds until 3 s; the looks at 2.96 s
// and 3.04 s close in on that end.
TEST(HeroDamageOverTime, PoisonEndsWithTheFullCourseNotBefore)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(3, false, 10.0f);
    rig.UntilRunning(hero);
    hero.DotAttacked(1.0f, 1.0f, 3);
    rig.RunFor(3.0 - Slack);
    EXPECT_TRUE(hero.IsPoisoned()) << "the effect lasts until the wait after the last tick";
    rig.RunFor(2 * Slack);
    EXPECT_FALSE(hero.IsPoisoned());
}

// The attack rhythm is the attack clip's: one hit per clip pass at the hero's attack
// speed, and no hit until the clip reaches its moment of impact.
class HeroAttackRhythm : public ::testing::TestWithParam<int> { };

TEST_P(HeroAttackRhythm, HitsComeOncePerAttackClip)
{
    const int id = GetParam();
    UnitRig rig;
    Character& target = rig.SpawnHero(7, false, 1.0f);
    target.Freeze(100.0f, true);
    Character& hero = rig.SpawnHero(id, true, 0.0f);
    rig.RunFor(5.0);

    const std::vector<double> times = rig.Events.HitTimes(TagOf(target), DamageType::Normal);
    // AttackSpeed counts attacks per second, so a speed of 2 would mean a hit every 0.5 s.
    const double period = 1.0 / Meta::CharacterRepository::Get(id).AttackSpeed;
    ASSERT_GE(times.size(), 3u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Gaps between hits are measured, not times since the spawn, so the wind-up before the
        // first hit does not matter.
        EXPECT_NEAR(times[i] - times[i - 1], period, Slack) << "between hits " << i - 1 << " and " << i;
    }
    for (const RecordedHit& hit : rig.Events.Hits) {
        if (hit.Target == TagOf(target)) {
            EXPECT_FLOAT_EQ(hit.Amount, hero.GetAttacker().Damage);
        }
    }
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Standing) << "a hero in a fight does not run";
    EXPECT_TRUE(hero.IsAttacking());
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroAttackRhythm, ::testing::Values(1, 5, 3),
    [](const ::testing::TestParamInfo<int>& info) { return "Hero" + std::to_string(info.param); });

TEST(HeroAttackRhythm, FasterAttacksForACountThenBackToTheRowsSpeed)
{
    UnitRig rig;
    Character& target = rig.SpawnHero(7, false, 1.0f);
    target.Freeze(100.0f, true);
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.RunFor(1.6); // the first hit has landed
    const std::size_t before = rig.Events.HitTimes(TagOf(target), DamageType::Normal).size();
    ASSERT_GE(before, 1u);
    hero.ChangeAttackSpeed(3);
    rig.RunFor(6.0);
    const std::vector<double> times = rig.Events.HitTimes(TagOf(target), DamageType::Normal);
    // Hits up to index before + 4 are read below, so at least before + 5 must be on record.
    ASSERT_GE(times.size(), before + 5);
    const double normal = 1.0 / Meta::CharacterRepository::Get(1).AttackSpeed;
    // The sped-up clip plays 2.4 times as fast: a normal gap of 1.2 s would shrink to 0.5 s.
    const double fast = normal / 2.4;
    // The clip under way when the speed changed ends fast (the first of three attack
    // ends), the next runs fast through, and after the third end the row's speed is back.
    EXPECT_NEAR(times[before + 1] - times[before], fast, Slack);
    // The gap from before + 1 to before + 2 is left out because it mixes speeds: the third attack
    // end falls inside it, with a fast stretch ahead of it and a normal one behind.
    EXPECT_NEAR(times[before + 3] - times[before + 2], normal, Slack);
    EXPECT_NEAR(times[before + 4] - times[before + 3], normal, Slack);
}

TEST(HeroDeath, KilledWhileRunningLeavesNoRowAndPlaysDeath)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(2, false, 10.0f);
    rig.UntilRunning(hero);
    // Damage equal to the remaining hit points is enough to kill; nothing has to exceed them.
    hero.Attacked(hero.Hp(), DamageType::Normal);
    EXPECT_TRUE(hero.IsDie());
    EXPECT_FALSE(hero.GetRunner().IsRunning());
    EXPECT_FALSE(hero.Attacked(1.0f, DamageType::Normal)) << "a Dead hero takes no hit";
    // Comes after the refused hit, so it also shows that striking a Dead hero records no second
    // death.
    ASSERT_EQ(rig.Events.Deaths.size(), 1u);
    EXPECT_EQ(rig.Events.Deaths.front(), TagOf(hero));
}

} // namespace
} // namespace UnitTests

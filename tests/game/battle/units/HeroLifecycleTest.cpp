/*
 * Follows a hero from its summon through fighting to its death and its return from the pool. Tests
 * move the rig's time on in short runs and check the status, the position, the CharacterHolder's
 * registry and the recorded events between them. Where a fight is needed, the opponent is frozen
 * for far longer than the test lasts, so that it stays in reach and only the hero under test acts.
 * Die marks the hero at once, while leaving the registry and going inactive wait for the end of
 * the death clip.
 */
#include "UnitRig.h"
#include "engine/core/GameObject.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/Runner.h"
#include "game/battle/session/BattleSession.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"

#include <gtest/gtest.h>

namespace UnitTests {
namespace {

using Game::Battle::Character;
using Game::Battle::CharacterStatus;

// The two looks, at 0.3 s and 0.6 s, lie on either side of the end of the fade.
TEST(HeroSpawn, StandsThroughTheSpawnFadeThenRuns)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.RunFor(0.3);
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Standing) << "the fade is not over yet";
    EXPECT_FLOAT_EQ(hero.GetPosition().x, 0.0f);
    rig.RunFor(0.3);
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Running);
    EXPECT_GT(hero.GetPosition().x, 0.0f) << "the player's hero runs toward larger x";
}

TEST(HeroSpawn, AnEnemyArrivingDuringTheFadeIsAttackedAndTheHeroStays)
{
    UnitRig rig;
    Character& enemy = rig.SpawnHero(3, false, 1.0f);
    enemy.Freeze(100.0f, true);
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.RunFor(1.0);
    EXPECT_TRUE(hero.IsAttacking());
    // Attacking is told apart from the status: a hero that fights is Standing, and here it went
    // from the fade to the fight without running.
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Standing);
}

// After the match is decided a hero whose target fell does not run on.
class AttackEnd : public ::testing::TestWithParam<bool> { };

TEST_P(AttackEnd, RunsOnOnlyWhileTheMatchGoesOn)
{
    const bool gameOver = GetParam();
    UnitRig rig;
    Character& enemy = rig.SpawnHero(2, false, 1.0f);
    enemy.Freeze(100.0f, true);
    Character& hero = rig.SpawnHero(17, true, 0.0f);
    rig.RunFor(0.3);
    ASSERT_TRUE(hero.IsAttacking());
    // Set before the killing blow, so the flag already holds when the hero's attack ends for want
    // of a target.
    rig.World().GetSystem<Game::Battle::BattleSession>().IsGameOver = gameOver;
    enemy.Attacked(enemy.Hp(), DamageType::Normal);
    // Leaves time for the attack under way to finish; the hero decides between standing and
    // running after that.
    rig.RunFor(1.5);
    EXPECT_FALSE(hero.IsAttacking());
    EXPECT_EQ(hero.GetStatus(), gameOver ? CharacterStatus::Standing : CharacterStatus::Running);
}

INSTANTIATE_TEST_SUITE_P(Heroes, AttackEnd, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "AfterGameOver" : "DuringTheMatch"; });

TEST(HeroDeath, TheEndOfTheDeathClipUnregistersAndPutsTheHeroAway)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(1, false, 10.0f);
    // Read while the hero is alive, so the same key serves for the lookups before and after it
    // leaves.
    const int id = hero.Identifier();
    auto& holder = Game::Battle::CharacterHolder::Instance(rig.World());
    ASSERT_EQ(holder.Find(false, id), &hero);
    hero.Die(false);
    EXPECT_EQ(holder.Find(false, id), &hero) << "a Dead hero stays registered until its clip ends";
    rig.RunFor(1.0);
    EXPECT_EQ(holder.Find(false, id), nullptr);
    EXPECT_FALSE(hero.GetGameObject().IsActiveSelf());
}

TEST(HeroDeath, APooledHeroSummonedAgainFightsAgain)
{
    UnitRig rig;
    Character& target = rig.SpawnHero(7, false, 1.0f);
    target.Freeze(100.0f, true);
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.RunFor(0.3);
    hero.Die(false);
    rig.RunFor(1.0);
    ASSERT_FALSE(hero.GetGameObject().IsActiveSelf());

    rig.Resummon(hero, true);
    EXPECT_FALSE(hero.IsDie());
    EXPECT_FLOAT_EQ(hero.Hp(), hero.GetHpChecker().GetHpSetter().MaxHp());
    const UnitTag targetTag = UnitTag::Hero(false, target.Identifier());
    // Hits from the first life may be on record already, so only those beyond this count prove
    // that the resummoned hero strikes.
    const std::size_t before = rig.Events.HitTimes(targetTag, DamageType::Normal).size();
    rig.RunFor(2.0);
    EXPECT_GE(rig.Events.HitTimes(targetTag, DamageType::Normal).size(), before + 2)
        << "the animator starts over, so the attack clips and their hits come again";
}

// Victory sets IsDie and records a death without a blow being struck, so the Die that follows
// finds the hero already out of play and must not record a second one.
TEST(HeroDeath, VictoryPoseCountsAsLeavingPlay)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(4, true, 0.0f);
    hero.Victory();
    EXPECT_TRUE(hero.IsDie());
    ASSERT_EQ(rig.Events.Deaths.size(), 1u);
    hero.Die(false);
    EXPECT_EQ(rig.Events.Deaths.size(), 1u) << "a hero dies once";
}

} // namespace
} // namespace UnitTests

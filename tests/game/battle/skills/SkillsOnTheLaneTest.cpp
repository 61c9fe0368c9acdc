/*
 * Runs hero skills on a simulated battle lane and checks what they do to damage, defence, attack
 * speed and status. The fixture installs the skill lane and attaches a recorder to the battle
 * events before a test spawns its first hero, so no report is missed. A test then spawns heroes or
 * a King, steps frames until something is reported, and compares the record with the state of the
 * units. Loops that wait for an event have a frame limit, so a skill that stays silent fails an
 * assertion instead of hanging the run.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/skills/PassiveListView.h"
#include "game/battle/skills/SkillInvoker.h"
#include "game/battle/stats/StatCalculator.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/battle/units/RegistrySkillLane.h"
#include "game/battle/units/UnitRig.h"
#include "game/ui/popups/ViewMaker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Battle::Character;
using Game::Battle::DamageType;
using Game::Battle::UnitTag;
using Meta::SkillType;

// One reported buff change. The defaulted equality lets a test compare whole vectors, so an extra,
// missing or reordered change fails as well as a wrong field. InForce is what remains after the
// change: 55 when a 55 percent guard goes up, 0 once it is gone.
struct BuffChange {
    UnitTag Target;
    SkillType Kind;
    int Source;
    bool Added;
    int InForce;
    bool operator==(const BuffChange&) const = default;
};

// Records what skills report: fired skills, buff changes and skill hits.
class SkillEvents final : public Game::Battle::IBattleEvents {
public:
    void Spawned(UnitTag, int, int, int, float, float) override { }
    void Hit(UnitTag target, DamageType type, float amount, float) override
    {
        // Skill hits keep target and amount because tests check both, while normal hits are only
        // counted. A hit of another type is not recorded.
        if (type == DamageType::Skill) {
            SkillHits.emplace_back(target, amount);
        } else if (type == DamageType::Normal) {
            // The side is not kept, so a test that reads this count should have only one side's
            // King on the lane.
            ++NormalHits[target.IsKing() ? 1 : 0];
        }
    }
    void Missed(UnitTag) override { }
    void Healed(UnitTag, float, float) override { }
    void SkillFired(UnitTag caster, int skillId) override { Fired.emplace_back(caster, skillId); }
    void BuffChanged(UnitTag target, SkillType kind, int sourceId, bool added, int inForce) override
    {
        Buffs.push_back({ target, kind, sourceId, added, inForce });
    }
    void Frozen(UnitTag, float) override { }
    void Died(UnitTag, bool) override { }
    void KingInvincible(bool, bool) override { }
    void GameOver(bool, bool) override { }

    std::vector<std::pair<UnitTag, int>> Fired;
    std::vector<BuffChange> Buffs;
    std::vector<std::pair<UnitTag, float>> SkillHits;
    int NormalHits[2] {}; // on heroes, on Kings
};

// The constructor body runs after both members are built, so the recorder is complete when it is
// attached. Each test gets a fresh rig and empty records.
class SkillsOnTheLane : public testing::Test {
protected:
    SkillsOnTheLane()
    {
        Game::Battle::RegistrySkillLane::Install(rig.World());
        rig.World().GetSystem<Game::Battle::BattleEvents>().Attach(&events);
    }

    static UnitTag Tag(const Character& hero) { return UnitTag::Hero(hero.IsMine(), hero.Identifier()); }
    // Expected values come from the calculator at level 1, so a change in the design tables does
    // not break these tests. What they pin is the factor a skill puts on top.
    static float BaseAttack(int id, bool isMine = true, int star = 1)
    {
        return Game::Battle::StatCalculator::GetAttack(isMine, id, 1, star);
    }

    UnitTests::UnitRig rig;
    SkillEvents events;
};

// Hero 9 carries a lasting attack buff of 15 percent for every other friend (from 2 stars);
// heroes 1 and 5 fight without it.
TEST_F(SkillsOnTheLane, ALastingBuffReachesLaterFriendsAndLeavesWithItsHero)
{
    Engine::GameObject& root = rig.World().CreateObject("UIRoot");
    for (const char* name : { "Canvas", "FrontCanvas" }) {
        root.CreateChild(name).AddComponent<Engine::UI::RectTransform>();
    }
    root.AddComponent<UI::ViewMaker>();
    auto& passives = root.CreateChild("PassiveList").AddComponent<Game::Battle::PassiveListView>();

    Character& early = rig.SpawnHero(1, true, 0);
    // The last argument is the star count. Hero 1 stays at one star, below the two its own skill
    // needs, so the giver's is the only skill expected in the fired list.
    Character& giver = rig.SpawnHero(9, true, -1, 2);
    rig.UntilRunning(giver);
    ASSERT_EQ(events.Fired, (std::vector<std::pair<UnitTag, int>> { { Tag(giver), 109 } }));
    // With the level 1 attack of 42 that StatCalculatorTest lists for hero 1, this is 42 * 1.15 =
    // 48.3.
    EXPECT_FLOAT_EQ(early.GetAttacker().Damage, BaseAttack(1) * 1.15f);
    ASSERT_EQ(passives.GetIcons().size(), 1u);
    EXPECT_EQ(passives.GetIcons()[0].CharacterId, 9);

    Character& late = rig.SpawnHero(5, true, -2);
    Character& enemy = rig.SpawnHero(5, false, 40);
    // The test steps no frame after the spawn, so a lasting buff has to be on the hero by the time
    // SpawnHero returns.
    EXPECT_FLOAT_EQ(late.GetAttacker().Damage, BaseAttack(5) * 1.15f);
    EXPECT_FLOAT_EQ(enemy.GetAttacker().Damage, BaseAttack(5, false));
    EXPECT_FLOAT_EQ(giver.GetAttacker().Damage, BaseAttack(9, true, 2)) << "the giver is not its own target";

    // Drops the reports of the buff being given, so the comparison below sees only the removals.
    events.Buffs.clear();
    // No frame follows here either: the buff has to leave both friends within the call to Die. The
    // reports are expected in the order the friends were spawned.
    giver.Die(false);
    EXPECT_FLOAT_EQ(early.GetAttacker().Damage, BaseAttack(1));
    EXPECT_FLOAT_EQ(late.GetAttacker().Damage, BaseAttack(5));
    EXPECT_EQ(events.Buffs,
        (std::vector<BuffChange> { { Tag(early), SkillType::AttackBuff, giver.Identifier(), false, 0 },
            { Tag(late), SkillType::AttackBuff, giver.Identifier(), false, 0 } }));

    EXPECT_TRUE(passives.GetIcons().empty());

    // A friend summoned after the death shows that the buff is no longer handed out, not merely
    // taken off the heroes who had it.
    Character& after = rig.SpawnHero(1, true, -3);
    EXPECT_FLOAT_EQ(after.GetAttacker().Damage, BaseAttack(1));
}

// Hero 1's skill (from 2 stars) is an attack of 180 percent on the most advanced enemy
// hero, fired when an enemy first comes into reach.
TEST_F(SkillsOnTheLane, AFrontSortedSkillAttackHitsTheKingWhenNoEnemyHeroLives)
{
    Game::Battle::King& king = rig.MakeKing(false, 4);
    const float kingHp = king.GetHp();
    Character& hero = rig.SpawnHero(1, true, 0, 2);
    // Stops at the first skill hit or after 600 frames. The size assertions below must come before
    // the indexing, since a timeout leaves the vector empty.
    for (int frame = 0; frame < 60 * 10 && events.SkillHits.empty(); ++frame) {
        rig.Frames(1);
    }
    ASSERT_EQ(events.Fired.size(), 1u);
    ASSERT_EQ(events.SkillHits.size(), 1u);
    EXPECT_EQ(events.SkillHits[0].first, UnitTag::King(false));
    // At two stars hero 1 has an attack of 42 + 42 = 84, so the hit should be about 151.2.
    EXPECT_NEAR(events.SkillHits[0].second, hero.GetAttacker().Damage * 1.8f, 1e-3f);
    // The loss must equal the skill hit alone, so this also fails if a normal hit lands on the
    // King before the loop stops.
    EXPECT_NEAR(king.GetHp(), kingHp - events.SkillHits[0].second, 1e-2f);
}

// Hero 20 raises a guard of 55 percent defence for 6 seconds (from 2 stars) when an enemy
// first comes into reach, and starts no attack while it holds.
TEST_F(SkillsOnTheLane, ADefenceGuardHoldsTheHeroUntilItsTimeIsUp)
{
    rig.MakeKing(false, 2.5f);
    Character& hero = rig.SpawnHero(20, true, 0, 2);
    for (int frame = 0; frame < 60 * 10 && events.Fired.empty(); ++frame) {
        rig.Frames(1);
    }
    ASSERT_EQ(events.Fired.size(), 1u);
    EXPECT_EQ(
        events.Buffs, (std::vector<BuffChange> { { Tag(hero), SkillType::DefenceBuff, hero.Identifier(), true, 55 } }));
    // The event reports whole percent, 55, while the checker holds the fraction 0.55.
    EXPECT_FLOAT_EQ(hero.GetHpChecker().GetDefence(), 0.55f);
    EXPECT_TRUE(hero.IsAttacking()) << "the guard is up";

    // The two runs bracket the 6 seconds: the guard must still hold at 5.8 and be gone by 6.2. A
    // change to its duration needs both numbers moved.
    rig.RunFor(5.8);
    EXPECT_EQ(events.NormalHits[1], 0) << "no attack while guarding";
    EXPECT_EQ(events.Buffs.size(), 1u);

    rig.RunFor(0.4);
    ASSERT_EQ(events.Buffs.size(), 2u);
    EXPECT_EQ(events.Buffs[1], (BuffChange { Tag(hero), SkillType::DefenceBuff, hero.Identifier(), false, 0 }));
    EXPECT_FLOAT_EQ(hero.GetHpChecker().GetDefence(), 0);
    rig.RunFor(3);
    EXPECT_GT(events.NormalHits[1], 0) << "with the King in reach, the hero attacks once the guard is down";
}

// Hero 2 attacks three times at 2.4 times its speed (from 2 stars) when an enemy first comes
// into reach; the burst ends as soon as an attack ends with nobody left in reach.
TEST_F(SkillsOnTheLane, AFasterAttackBurstEndsEarlyWhenNoEnemyIsLeftInReach)
{
    Character& hero = rig.SpawnHero(2, true, 0, 2);
    // One star keeps the enemy's own skill out of the fired list, which must hold exactly one
    // entry.
    Character& enemy = rig.SpawnHero(1, false, 3.5f);
    for (int frame = 0; frame < 60 * 10 && events.Fired.empty(); ++frame) {
        rig.Frames(1);
    }
    ASSERT_EQ(events.Fired.size(), 1u);
    const Game::Battle::AnimationTrigger& animation = hero.GetAnimation();
    ASSERT_EQ(animation.GetAttackSpeedIncreaseCount(), 3);
    // 1.1 is the hero's normal speed and 3 * 0.8 the factor of 2.4, giving 2.64.
    EXPECT_FLOAT_EQ(animation.GetAttackSpeed(), 1.1f * 3 * 0.8f);
    enemy.Attacked(1e6f, DamageType::Normal); // a killing hit takes its body off the lane at once
    // Waits for the count to leave 3. An ordinary attack end would take one off and leave 2, so
    // the 0 expected below tells an early end from a normal step.
    for (int frame = 0; frame < 60 * 3 && animation.GetAttackSpeedIncreaseCount() == 3; ++frame) {
        rig.Frames(1);
    }
    EXPECT_EQ(animation.GetAttackSpeedIncreaseCount(), 0) << "the first attack end with nobody in reach ends it";
    EXPECT_FLOAT_EQ(animation.GetAttackSpeed(), 1.1f);
    EXPECT_FALSE(hero.GetSkill().CanUseSkill());
}

// The opponent's spell effects saved for its side reach the player's heroes summoned while
// they are saved, and no later ones.
TEST_F(SkillsOnTheLane, SavedSpellEffectsFreezeAndPoisonLaterEnemiesWhileSaved)
{
    auto& holder = Game::Battle::CharacterHolder::Instance(rig.World());
    // Effects are stored by owning side and name, and the callback is run on heroes of the other
    // side as they are summoned. The false here is the opponent's side, so the player's heroes are
    // struck.
    holder.AddBuff(false, "PoisonCloud", [](Character& hero) { hero.DotAttacked(4, 0.2f, 3); });
    holder.AddBuff(false, "Chill", [](Character& hero) { hero.Freeze(2, false); });

    Character& opponent = rig.SpawnHero(1, false, 30);
    Character& struck = rig.SpawnHero(1, true, 0);
    EXPECT_FALSE(opponent.IsPoisoned()) << "a side's own effects never reach its heroes";
    EXPECT_EQ(opponent.GetStatus(), Game::Battle::CharacterStatus::Standing);
    EXPECT_TRUE(struck.IsPoisoned());
    EXPECT_EQ(struck.GetStatus(), Game::Battle::CharacterStatus::Freezing);

    // Removal is by the same side and name. It only stops the effect from reaching heroes summoned
    // later, which is what the next spawn checks.
    holder.RemoveBuff(false, "PoisonCloud");
    holder.RemoveBuff(false, "Chill");
    Character& spared = rig.SpawnHero(5, true, -1);
    EXPECT_FALSE(spared.IsPoisoned());
    EXPECT_NE(spared.GetStatus(), Game::Battle::CharacterStatus::Freezing);

    holder.AddBuff(false, "Chill", [](Character& hero) { hero.Freeze(2, false); }); // the name is free again
}

} // namespace

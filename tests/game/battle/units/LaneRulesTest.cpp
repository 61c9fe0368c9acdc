/*
 * Checks lane rules on real units in a simulated battle: damage numbers, buffs, stacking, side
 * set-up and how a King answers attackers. Each test builds its own rig, brings units into the
 * state it needs by spawning, running or freezing them, then advances time and reads the units,
 * the scene objects or the rig's recorded events. Expected values are mostly derived from the
 * repositories and the classes' own constants, so tuning the data seldom breaks a test. Time
 * matters throughout: numbers expire, attacks need time to land, and a check made too early sees
 * the previous state.
 */
#include "UnitRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Presentation.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/Positioner.h"
#include "game/battle/lane/Runner.h"
#include "game/battle/lane/RunningEffector.h"
#include "game/battle/presentation/DamageView.h"
#include "game/battle/session/BattleSession.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/King.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/CharacterRepository.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace UnitTests {
namespace {

using Game::Battle::Character;
using Game::Battle::CharacterStatus;

UnitTag TagOf(const Character& hero)
{
    return UnitTag::Hero(hero.IsMine(), hero.Identifier());
}

// The newest floating number the battle shows.
const Game::Battle::FloatingNumber& LastNumber(Engine::World& world)
{
    // Takes the last child as the newest, which holds only until a hidden number is reused: reuse
    // adds no child, so the newest may then sit anywhere in the list. Call it early in a battle,
    // before any number has run out.
    Engine::GameObject* numbers = world.Find("Numbers");
    EXPECT_NE(numbers, nullptr);
    EXPECT_GT(numbers->GetChildCount(), 0u);
    return *numbers->GetChild(numbers->GetChildCount() - 1).GetComponent<Game::Battle::FloatingNumber>();
}

struct HitCase {
    const char* name;
    // In percent, so 30 takes 30% off the hit. HpChecker's GetDefence answers in fractions
    // instead, 0.3 for the same defence.
    float defencePercent;
    bool fever;
    float damage;
};

class HitNumbers : public ::testing::TestWithParam<HitCase> { };

TEST_P(HitNumbers, DefenceAndFeverShapeWhatIsShownAndTaken)
{
    const HitCase& c = GetParam();
    UnitRig rig;
    Character& hero = rig.SpawnHero(3, false, 10.0f);
    rig.World().GetSystem<Game::Battle::BattleSession>().IsFeverMode = c.fever;
    hero.GetHpChecker().SetDefence(c.defencePercent);
    const float before = hero.Hp();
    // The repository holds only the extra share, hence the added 1. With a buff of 0.5, a hit of
    // 100 against 30% defence would come to 100 * 1.5 * 0.7 = 105. The HP lost, the recorded event
    // and the number on screen must all agree on that result.
    const float feverFactor = c.fever ? Meta::BaseRepository::GetFeverModeDamageBuff() + 1.0f : 1.0f;
    const float expected = c.damage * feverFactor * (1.0f - c.defencePercent * 0.01f);

    ASSERT_TRUE(hero.Attacked(c.damage, DamageType::Normal));
    EXPECT_FLOAT_EQ(before - hero.Hp(), expected);
    ASSERT_FALSE(rig.Events.Hits.empty());
    EXPECT_FLOAT_EQ(rig.Events.Hits.back().Amount, expected);
    const auto& number = LastNumber(rig.World());
    EXPECT_FLOAT_EQ(number.Number, expected);
    // The opponent's hero was hit, so the number has the player's colour.
    EXPECT_EQ(Game::Battle::DamageView::ColorIndex(number.Type, false), 0u);
}

INSTANTIATE_TEST_SUITE_P(Lane, HitNumbers,
    ::testing::Values(HitCase { "PlainHit", 0.0f, false, 100.0f },
        HitCase { "DefenceTakesItsShare", 30.0f, false, 100.0f }, HitCase { "FeverThenDefence", 30.0f, true, 100.0f }),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// Numbers are pooled by hiding them, so a reference from Show stays usable after the number has
// gone. Reuse must reset text, place and rise, or the second showing would carry on from the
// first.
TEST(HitNumbers, ARisenNumberIsHiddenAndShownAgainFromItsNewPlace)
{
    UnitRig rig;
    auto* view = Game::Battle::DamageView::Instance(rig.World());
    ASSERT_NE(view, nullptr);
    auto& first = view->Show(DamageType::Normal, 12.0f, { 1.0f, 1.0f }, true);
    Engine::GameObject& numbers = *rig.World().Find("Numbers");
    const std::size_t made = numbers.GetChildCount();
    rig.RunFor(Game::Battle::FloatingNumber::Lifetime / 2);
    const Engine::Vec2 halfway = first.GetTransform().GetPosition();
    EXPECT_GT(halfway.y, 1.0f);
    EXPECT_LT(halfway.y, 1.0f + Game::Battle::FloatingNumber::RiseHeight);
    // Together with the half already run this makes one and a half lifetimes, well past the end
    // whatever the frame length.
    rig.RunFor(Game::Battle::FloatingNumber::Lifetime);
    EXPECT_FALSE(first.GetGameObject().IsActiveSelf()) << "risen and hidden";

    auto& again = view->Show(DamageType::Heal, 5.0f, { -2.0f, 0.0f }, false);
    EXPECT_EQ(&again, &first) << "the hidden number is shown again";
    EXPECT_EQ(numbers.GetChildCount(), made);
    EXPECT_TRUE(again.GetGameObject().IsActiveSelf());
    EXPECT_EQ(again.Text, "+5");
    rig.RunFor(Game::Battle::FloatingNumber::Lifetime / 2);
    EXPECT_NEAR(again.GetTransform().GetPosition().x, -2.0f, 1e-5f);
    EXPECT_GT(again.GetTransform().GetPosition().y, 0.0f) << "rising from its new place";
    // The reused number is only halfway through its life here, so taking it again would cut it off
    // on screen.
    auto& other = view->Show(DamageType::Normal, 1.0f, { 0.0f, 0.0f }, true);
    EXPECT_NE(&other, &again) << "a number still rising is not taken";
}

// Both numbers start from the same height at different times. The gap between them stays constant
// only if the rise has an even speed; one that slowed towards the top would let the later number
// catch up with the earlier one.
TEST(HitNumbers, ALaterNumberNeverRunsIntoAnEarlierOneAboveIt)
{
    using Game::Battle::FloatingNumber;
    UnitRig rig;
    auto* view = Game::Battle::DamageView::Instance(rig.World());
    ASSERT_NE(view, nullptr);
    auto& first = view->Show(DamageType::Normal, 51.0f, { 1.0f, 1.0f }, true);
    rig.RunFor(FloatingNumber::Lifetime / 3);
    auto& second = view->Show(DamageType::Normal, 51.0f, { 1.0f, 1.0f }, true);
    const float gap = first.GetTransform().GetPosition().y - second.GetTransform().GetPosition().y;
    ASSERT_GT(gap, 0.0f);
    // The first number has two thirds of its life left, which is 20 steps of a thirtieth. The loop
    // also ends once it is hidden, since its position means nothing after that.
    for (int frame = 0; frame < 20 && first.GetGameObject().IsActiveSelf(); ++frame) {
        rig.RunFor(FloatingNumber::Lifetime / 30);
        EXPECT_NEAR(first.GetTransform().GetPosition().y - second.GetTransform().GetPosition().y, gap, 1e-3f);
    }
}

// Footsteps are dust behind a running hero: left where the world is shown, and where it
// is not, no footstep is made while the hero runs all the same.
TEST(Footsteps, AreLeftOnlyWhereTheWorldIsShown)
{
    // A fresh rig for each pass, so dust left by the shown run cannot be counted in the unseen
    // one.
    for (const bool shown : { true, false }) {
        UnitRig rig;
        rig.World().GetSystem<Engine::Presentation>().SetShown(shown);
        Character& hero = rig.SpawnHero(1, true, -3.0f);
        rig.UntilRunning(hero);
        rig.RunFor(0.5);
        EXPECT_TRUE(hero.GetRunner().IsRunning());
        const auto* effector = hero.GetGameObject().GetComponent<Game::Battle::RunningEffector>();
        ASSERT_NE(effector, nullptr);
        EXPECT_EQ(effector->IsShowing(), shown) << (shown ? "shown" : "unseen");
        const Engine::GameObject& worn = hero.GetWornEffects();
        std::size_t dust = 0;
        // Dust is recognised by its object name among the effects the hero wears, so renaming
        // those objects would make the shown pass fail and the unseen pass hold for no reason.
        for (std::size_t i = 0; i < worn.GetChildCount(); ++i) {
            dust += worn.GetChild(i).GetName().find("FootStep") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(dust > 0, shown) << (shown ? "shown" : "unseen");
    }
}

// Reuse depends on numbers expiring, so the lifetime has to run even when nothing is drawn.
// Without that, a long unseen battle would find no hidden number to take and keep adding objects.
TEST(HitNumbers, UnseenANumberWaitsOutItsLifetimeInPlaceAndIsShownAgain)
{
    UnitRig rig;
    rig.World().GetSystem<Engine::Presentation>().SetShown(false);
    auto* view = Game::Battle::DamageView::Instance(rig.World());
    ASSERT_NE(view, nullptr);
    auto& first = view->Show(DamageType::Normal, 12.0f, { 1.0f, 1.0f }, true);
    EXPECT_EQ(first.Text, "12") << "what a player would read is there all the same";
    rig.RunFor(Game::Battle::FloatingNumber::Lifetime / 2);
    EXPECT_TRUE(first.GetGameObject().IsActiveSelf());
    EXPECT_NEAR(first.GetTransform().GetPosition().y, 1.0f, 1e-5f) << "no rise where none is drawn";
    rig.RunFor(Game::Battle::FloatingNumber::Lifetime);
    EXPECT_FALSE(first.GetGameObject().IsActiveSelf()) << "hidden after its lifetime";
    EXPECT_EQ(&view->Show(DamageType::Heal, 5.0f, { -2.0f, 0.0f }, false), &first) << "and shown again";
}

TEST(HitNumbers, HitsOnOneSpotStackApartUntilTheSpotIsFreeAgain)
{
    using Game::Battle::FloatingNumber;
    UnitRig rig;
    auto* view = Game::Battle::DamageView::Instance(rig.World());
    ASSERT_NE(view, nullptr);
    auto at = [](FloatingNumber& number) { return number.GetTransform().GetPosition(); };
    // Order matters: the first number gets the spot it asked for, and those asked for within 0.1
    // of it while it still shows have to move aside. The fourth is 3 units away and must not be
    // moved.
    auto& first = view->Show(DamageType::Normal, 12.0f, { 1.0f, 1.0f }, true);
    auto& second = view->Show(DamageType::Skill, 30.0f, { 1.1f, 1.0f }, true);
    auto& third = view->Show(DamageType::Heal, 5.0f, { 1.0f, 1.1f }, true);
    auto& elsewhere = view->Show(DamageType::Normal, 9.0f, { 4.0f, 1.0f }, true);

    EXPECT_NEAR(at(first).x, 1.0f, 1e-5f);
    // Side by side, wider apart than a number is wide, so the digits never overlap.
    const float wide = 2 * 0.6f * FloatingNumber::PlainHeight; // two digits
    // The width is reckoned from the plain height, but the second number is a skill's and drawn
    // larger, so this is a lower bound on the distance and not the exact spacing.
    EXPECT_GT(std::abs(at(second).x - at(first).x), wide);
    EXPECT_GT(std::abs(at(third).x - at(first).x), wide);
    EXPECT_GT(std::abs(at(third).x - at(second).x), wide);
    EXPECT_NEAR(at(elsewhere).x, 4.0f, 1e-5f) << "another target's number stays on its target";
    EXPECT_NEAR(at(elsewhere).y, 1.0f, 1e-5f);

    // Attackers striking one King hit spots a little apart; their numbers stand apart too.
    auto& near = view->Show(DamageType::Normal, 51.0f, { 4.55f, 1.0f }, true);
    EXPECT_GT(std::abs(at(near).x - at(elsewhere).x), wide);

    rig.RunFor(FloatingNumber::Lifetime * 1.5);
    auto& later = view->Show(DamageType::Normal, 7.0f, { 1.0f, 1.0f }, true);
    EXPECT_NEAR(at(later).x, 1.0f, 1e-5f) << "the earlier numbers have gone";
    EXPECT_NEAR(at(later).y, 1.0f, 1e-5f);
}

TEST(HitNumbers, FeverHitsShowLargerInTheirOwnColourAndHealsKeepTheirs)
{
    using Game::Battle::FloatingNumber;
    UnitRig rig;
    auto* view = Game::Battle::DamageView::Instance(rig.World());
    ASSERT_NE(view, nullptr);
    auto height = [](FloatingNumber& number) { return number.GetComponent<Engine::WorldText>()->Height; };
    // The four numbers are asked for 3 units apart so that moving aside for a neighbour plays no
    // part in this test.
    auto& plain = view->Show(DamageType::Normal, 10.0f, { -3.0f, 1.0f }, true);
    auto& skill = view->Show(DamageType::Skill, 10.0f, { 3.0f, 1.0f }, true);
    EXPECT_FALSE(plain.IsFever);
    EXPECT_GT(height(skill), height(plain)) << "a skill's blow stands out from a plain hit";

    // Switched on only after the first two numbers were made, which gives a plain hit from outside
    // fever to compare with. The heal below is shown during fever too, and must keep its own
    // colour.
    Game::Battle::BattleSession::Of(rig.World()).IsFeverMode = true;
    auto& fever = view->Show(DamageType::Normal, 10.0f, { 0.0f, 1.0f }, false);
    auto& heal = view->Show(DamageType::Heal, 10.0f, { 6.0f, 1.0f }, false);
    EXPECT_TRUE(fever.IsFever);
    EXPECT_GT(height(fever), height(plain));
    EXPECT_EQ(fever.Colors.Top, view->feverColors.Top);
    EXPECT_FALSE(heal.IsFever);
    EXPECT_EQ(heal.Colors.Top, view->textColors.at(static_cast<std::size_t>(DamageType::Heal)).Top);
}

// The number reports the heal itself and not the HP gained, which is zero here. Healing must also
// stop at the maximum instead of adding 20 on top.
TEST(HitNumbers, HealAtFullStaysFullAndStillShowsTheHeal)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(3, false, 10.0f);
    const float full = hero.Hp();
    hero.Heal(20.0f);
    EXPECT_FLOAT_EQ(hero.Hp(), full);
    const auto& number = LastNumber(rig.World());
    EXPECT_EQ(number.Type, DamageType::Heal);
    EXPECT_EQ(number.Text.front(), '+');
}

// The boundary case: damage equal to the HP left gives exactly 0, and that must count as dead. A
// check for HP below zero would leave a hero standing with an empty bar.
TEST(HitNumbers, AHitToExactlyZeroKills)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(3, false, 10.0f);
    hero.Attacked(hero.Hp(), DamageType::Normal);
    EXPECT_TRUE(hero.IsDie());
    EXPECT_FALSE(hero.GetHpChecker().GetHpSetter().GetGameObject().IsActiveSelf()) << "the bar is hidden at 0";
}

struct SpeedBuffCase {
    const char* name;
    Meta::SkillType kind;
    // Reads the value in force from the live hero, while base below reads the unbuffed value from
    // the character's row. Keeping both as functions lets one test body cover moving and attacking
    // speed.
    std::function<float(const Character&)> read;
    std::function<float(const Meta::CharacterMeta&)> base;
};

class SpeedBuffs : public ::testing::TestWithParam<SpeedBuffCase> { };

TEST_P(SpeedBuffs, StrongestInForceAndBackToTheRowWhenNoneLeft)
{
    const SpeedBuffCase& c = GetParam();
    UnitRig rig;
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.UntilRunning(hero);
    const float base = c.base(Meta::CharacterRepository::Get(1));
    const auto expectPercent
        = [&](float percent, const char* when) { EXPECT_NEAR(c.read(hero), base * percent * 0.01f, 1e-4f) << when; };
    // The first argument identifies the buff for its later removal, and the percentage is of the
    // row's value, 100 being unchanged. From a base of 2.0, buffs of 120 and 150 must give 3.0,
    // the stronger alone, and not the 3.6 of both multiplied. With 150 removed the result falls to
    // 2.4, so the weaker buff has to be remembered while it is outdone.
    hero.AddBuff(1, c.kind, 120.0f);
    hero.AddBuff(2, c.kind, 150.0f);
    expectPercent(150, "two buffs: the stronger");
    hero.RemoveBuff(2, c.kind);
    expectPercent(120, "the stronger gone");
    hero.RemoveBuff(1, c.kind);
    expectPercent(100, "none left");
    hero.RemoveBuff(1, c.kind);
    expectPercent(100, "removing a buff twice changes nothing");
}

INSTANTIATE_TEST_SUITE_P(Heroes, SpeedBuffs,
    ::testing::Values(SpeedBuffCase { "MoveSpeed", Meta::SkillType::MoveSpeedBuff,
                          [](const Character& hero) { return hero.GetRunner().GetRunSpeed(); },
                          [](const Meta::CharacterMeta& row) { return row.MoveSpeed; } },
        SpeedBuffCase { "AttackSpeed", Meta::SkillType::AttackSpeedBuff,
            [](const Character& hero) { return hero.GetAnimation().GetAttackSpeed(); },
            [](const Meta::CharacterMeta& row) { return row.AttackSpeed; } }),
    [](const ::testing::TestParamInfo<SpeedBuffCase>& info) { return std::string(info.param.name); });

TEST(SpeedBuffs, FootstepsAreLargeOnlyAboveTheRowsSpeed)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.UntilRunning(hero);
    hero.AddBuff(1, Meta::SkillType::MoveSpeedBuff, 150.0f);
    EXPECT_TRUE(hero.GetRunner().GetEffector().IsLarge());
    hero.RemoveBuff(1, Meta::SkillType::MoveSpeedBuff);
    // A buff of 100 percent is in force but leaves the speed at the row's value. The size must
    // therefore depend on the resulting speed being higher, not on whether a buff exists.
    hero.AddBuff(2, Meta::SkillType::MoveSpeedBuff, 100.0f);
    EXPECT_FALSE(hero.GetRunner().GetEffector().IsLarge());
}

TEST(DefenceBuff, StopsARunningHeroUntilItEnds)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(3, false, 10.0f);
    rig.UntilRunning(hero);
    // No enemy is spawned, so the buff alone must stop the hero and put it on guard. Its 40
    // percent arrives in the checker as the fraction 0.4.
    hero.AddBuff(7, Meta::SkillType::DefenceBuff, 40.0f);
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Standing);
    EXPECT_TRUE(hero.IsAttacking()) << "the hero holds its guard";
    EXPECT_FLOAT_EQ(hero.GetHpChecker().GetDefence(), 0.4f);
    // A second of battle shows that nothing sets the hero running again while the buff lasts; only
    // its removal does.
    rig.RunFor(1.0);
    EXPECT_FALSE(hero.GetRunner().IsRunning());
    hero.RemoveBuff(7, Meta::SkillType::DefenceBuff);
    EXPECT_EQ(hero.GetStatus(), CharacterStatus::Running);
    EXPECT_FLOAT_EQ(hero.GetHpChecker().GetDefence(), 0.0f);
}

TEST(Stacking, HeroesStoppingAtTheSameSpotShareAStackInRows)
{
    UnitRig rig;
    Character& front = rig.SpawnHero(1, true, 0.0f);
    Character& behind = rig.SpawnHero(5, true, 0.1f);
    rig.UntilRunning(front);
    rig.UntilRunning(behind);
    // The heroes are frozen one after the other, and the first to stop takes row 0. Swapping these
    // two calls would put the orders checked below at risk.
    front.Freeze(5.0f, true);
    behind.Freeze(5.0f, true);
    const auto& frontRow = front.GetRunner().GetPositioner();
    const auto& behindRow = behind.GetRunner().GetPositioner();
    EXPECT_EQ(frontRow.GetOrder(), 0);
    EXPECT_EQ(behindRow.GetOrder(), 1);
    // Height follows from the order, so row 1 stands one RowHeight above the lane.
    EXPECT_FLOAT_EQ(behind.GetTransform().GetLocalPosition().y, Game::Battle::Positioner::RowHeight);
    auto body = [](const Character& hero) {
        return hero.GetGameObject().Find("BodyCollider")->GetComponent<Engine::BoxCollider>()->IsEnabled();
    };
    EXPECT_TRUE(body(front));
    EXPECT_FALSE(body(behind)) << "only the front row can be reached by enemy sensors";
}

struct SideCase {
    bool isMine;
    int attackLayer;
    int bodyLayer;
    // The sign of the sprite's horizontal scale: 1 looks towards +x, -1 is mirrored.
    float facing;
    std::string look; // the banner's drawing, before its side
};

class SideSetUp : public ::testing::TestWithParam<SideCase> { };

TEST_P(SideSetUp, LayersFacingAndColoursFollowTheSide)
{
    const SideCase& c = GetParam();
    UnitRig rig;
    // The same pooled object serves both sides in turn.
    Character& hero = rig.SpawnHero(4, !c.isMine, 0.0f);
    // The hero served the opposite side first, so a layer, scale, sprite or bar colour that set-up
    // forgets to renew would still show that side's value. It has to die, with a second to finish,
    // before it is summoned again.
    hero.Die(false);
    rig.RunFor(1.0);
    rig.Resummon(hero, c.isMine);
    Engine::GameObject& root = hero.GetGameObject();
    EXPECT_EQ(root.Find("AttackCollider")->GetLayer(), c.attackLayer);
    EXPECT_EQ(root.Find("BodyCollider")->GetLayer(), c.bodyLayer);
    Engine::GameObject& sprite = *root.Find("Character/Sprite");
    EXPECT_FLOAT_EQ(sprite.GetTransform().GetLocalScale().x, c.facing);
    // The side shows in the banner's shape and the sash, not only in a colour.
    const std::string side = c.isMine ? "Mine" : "Yours";
    EXPECT_EQ(sprite.Find("Rig/Banner/Art")->GetComponent<Engine::SpriteRenderer>()->Sprite, c.look + side);
    EXPECT_EQ(sprite.Find("Rig/Body/Art")->GetComponent<Engine::SpriteRenderer>()->Sprite,
        "battle/Heroes/elowen/Body" + side);
    auto& bar = hero.GetHpChecker().GetHpSetter();
    EXPECT_EQ(bar.FillSprite(), c.isMine ? bar.blue : bar.red);
}

INSTANTIATE_TEST_SUITE_P(Lane, SideSetUp,
    ::testing::Values(SideCase { true, 7, 6, 1.0f, "battle/Heroes/elowen/Banner" },
        SideCase { false, 9, 8, -1.0f, "battle/Heroes/elowen/Banner" }),
    [](const ::testing::TestParamInfo<SideCase>& info) { return info.param.isMine ? "Mine" : "Yours"; });

class KingAnswer : public ::testing::TestWithParam<int> { };

TEST_P(KingAnswer, LongAttackersGetTheLongAttackAndItsEffect)
{
    const int heroId = GetParam();
    UnitRig rig;
    // The expectation comes from the row's Length, with 2.5 as the last value that still counts as
    // short. The suite covers both answers only while one of its two heroes lies above that and
    // the other does not.
    const bool isLong = Meta::CharacterRepository::Get(heroId).Length > 2.5f;
    Game::Battle::King& king = rig.MakeKing(false, 5.0f);
    Character& hero = rig.SpawnHero(heroId, true, 3.0f);
    // Holds the hero 2 units from the King for far longer than the test runs, so walking cannot
    // change who is in reach.
    hero.Freeze(100.0f, true);
    rig.RunFor(0.2);
    ASSERT_TRUE(king.IsAttacking());
    const Engine::Animator& animator = king.GetAnimation().GetAnimator();
    if (isLong) {
        EXPECT_EQ(animator.GetCurrentStateName(), "LongAttack");
    } else {
        // Either short attack is accepted, as the King may play one or the other.
        EXPECT_TRUE(animator.IsInState("ShortAttack0") || animator.IsInState("ShortAttack1"))
            << animator.GetCurrentStateName();
    }
    // The effect flashes on the hit and goes; watch for it on the way.
    Engine::GameObject* effect = king.GetGameObject().Find("KingLongEffect");
    ASSERT_NE(effect, nullptr);
    bool shown = false;
    // Looks every 0.05 s for up to 2 s, because a single look could fall before or after the
    // flash. For a short attacker the loop runs to its end, which is what proves that the effect
    // stays away.
    for (int step = 0; step < 40 && !shown; ++step) {
        rig.RunFor(0.05);
        shown = effect->IsActiveSelf();
    }
    // The loop ends as soon as the effect is seen, so for a long attacker the hit must have been
    // recorded by then.
    EXPECT_FALSE(rig.Events.HitTimes(TagOf(hero), DamageType::Normal).empty());
    EXPECT_EQ(shown, isLong);
    if (isLong) {
        EXPECT_FLOAT_EQ(effect->GetTransform().GetPosition().x, hero.GetPosition().x);
    }
}

INSTANTIATE_TEST_SUITE_P(Kings, KingAnswer, ::testing::Values(2, 1),
    [](const ::testing::TestParamInfo<int>& info) { return "Hero" + std::to_string(info.param); });

TEST(KingAnswer, GoesIdleWhenNoHeroIsLeftInReach)
{
    UnitRig rig;
    Game::Battle::King& king = rig.MakeKing(false, 5.0f);
    Character& hero = rig.SpawnHero(1, true, 3.0f);
    hero.Freeze(100.0f, true);
    rig.RunFor(0.2);
    ASSERT_TRUE(king.IsAttacking());
    hero.Attacked(hero.Hp(), DamageType::Normal);
    // Leaves time for an attack already under way to finish. The hit count is taken only after
    // this wait, so late blows and the killing hit above are not mistaken for hits by an idle
    // King.
    rig.RunFor(2.0);
    EXPECT_FALSE(king.IsAttacking());
    EXPECT_EQ(king.GetAnimation().GetAnimator().GetCurrentStateName(), "Idle");
    const std::size_t hits = rig.Events.Hits.size();
    rig.RunFor(2.0);
    EXPECT_EQ(rig.Events.Hits.size(), hits) << "an idle King deals no hit";
}

} // namespace
} // namespace UnitTests

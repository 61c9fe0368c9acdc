/*
 * Follows particle effects through their life: spawned or taken from the spawner's queue, shown on
 * a hero, a canvas or in the world, and put back in the queue of their kind when they end. The
 * tests look at the effect object itself and at the spawner's idle count together, since reuse
 * means that one object serves several owners in turn. Others check where an effect is placed,
 * which random stream it draws from, and that a hit spark appears only for a blow that lands.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/presentation/IceStormStunAnimator.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/HeroEffects.h"
#include "game/battle/units/King.h"
#include "game/battle/units/UnitRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UnitTests {
namespace {

using Game::Battle::Character;
using Game::Battle::IceStormStunAnimator;
using Game::Battle::ParticleSpawner;
using Meta::ParticleType;

// The spawner is looked up in the rig's own world, so tests do not share queues. EXPECT is used
// because ASSERT works only in functions that return void.
ParticleSpawner& Spawner(UnitRig& rig)
{
    ParticleSpawner* spawner = ParticleSpawner::Instance(rig.World());
    EXPECT_NE(spawner, nullptr);
    return *spawner;
}

// The ice effects a hero wears, shown or closing.
std::vector<Engine::GameObject*> IceOn(Character& hero)
{
    std::vector<Engine::GameObject*> found;
    Engine::GameObject& worn = hero.GetWornEffects();
    for (std::size_t i = 0; i < worn.GetChildCount(); ++i) {
        Engine::GameObject& child = worn.GetChild(i);
        // The active check leaves out ice that has finished closing, and the component check
        // leaves out other effects the hero wears.
        if (child.IsActiveSelf() && child.GetComponent<IceStormStunAnimator>() != nullptr) {
            found.push_back(&child);
        }
    }
    return found;
}

TEST(IceStormStun, TheIceFadesAndClosesAfterTheThawThenServesTheNextFreeze)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.UntilRunning(hero);
    hero.Freeze(1.0f, true);
    std::vector<Engine::GameObject*> ice = IceOn(hero);
    ASSERT_EQ(ice.size(), 1u);
    Engine::GameObject& effect = *ice[0];
    // Kept as the baseline for two later checks: the closing ice must fall below it, and the
    // reused ice must return to it.
    const float opaque = effect.GetComponent<Engine::SpriteRenderer>()->Tint.a;
    EXPECT_GT(effect.GetTransform().GetLocalPosition().y, 0.0f) << "placed on the body, not at the feet";

    // The freeze lasts 1 s, so this stops 0.05 s into the closing. The checks below need the
    // closing to last longer than that.
    rig.RunFor(1.05); // thawed
    ASSERT_EQ(hero.FreezeEffectCount(), 0u);
    EXPECT_TRUE(effect.IsActiveSelf()) << "the ice is still closing";
    EXPECT_TRUE(effect.GetComponent<IceStormStunAnimator>()->IsClosing());
    EXPECT_LT(effect.GetComponent<Engine::SpriteRenderer>()->Tint.a, opaque) << "a stopped effect fades";
    // The hero's freeze is over, but the ice is not in the queue yet; a freeze at this moment
    // could not take it.
    EXPECT_EQ(Spawner(rig).IdleCount(ParticleType::IceStormStun), 0u);

    // Runs one full closing time beyond a point where the closing had already begun, so it must
    // have ended.
    rig.RunFor(IceStormStunAnimator::StopSeconds + 0.05);
    EXPECT_FALSE(effect.IsActiveSelf());
    EXPECT_EQ(Spawner(rig).IdleCount(ParticleType::IceStormStun), 1u) << "back in the queue at its closing's end";

    hero.Freeze(1.0f, true);
    ice = IceOn(hero);
    ASSERT_EQ(ice.size(), 1u);
    // The reference stays valid through the queue because the object is deactivated and kept, not
    // destroyed.
    EXPECT_EQ(ice[0], &effect) << "the queued ice is reused";
    // Without a reset on reuse the ice would start at the faded tint its last closing left.
    EXPECT_FLOAT_EQ(effect.GetComponent<Engine::SpriteRenderer>()->Tint.a, opaque) << "and shows in full again";
    EXPECT_FALSE(effect.GetComponent<IceStormStunAnimator>()->IsClosing());
    // Half a second is well inside the new 1 s freeze, so leftover closing time from the first use
    // would show up here.
    rig.RunFor(0.5);
    EXPECT_TRUE(effect.IsActiveSelf()) << "an opened ice holds while the freeze lasts";
}

TEST(IceStormStun, IcePutAwayWhileClosingGoesBackAtOnce)
{
    UnitRig rig;
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.UntilRunning(hero);
    hero.Freeze(1.0f, true);
    rig.RunFor(1.05);
    ASSERT_EQ(IceOn(hero).size(), 1u);
    // No frame runs between this and the next check, so the ice has to go back as part of the
    // deactivation and cannot wait for its closing time.
    hero.GetWornEffects().SetActive(false);
    EXPECT_EQ(Spawner(rig).IdleCount(ParticleType::IceStormStun), 1u);
}

TEST(SkillParticle, AOneShotEffectGoesBackByItselfAndItsOldHeroCannotStopItsNewUse)
{
    UnitRig rig;
    Engine::GameObject& first = rig.World().CreateObject("FirstFollower");
    Engine::GameObject& second = rig.World().CreateObject("SecondFollower");
    // The effects need only an object to hang on, so plain objects stand in for the two heroes.
    Game::Battle::HeroEffects firstEffects;
    firstEffects.SetAnchor(first);
    Game::Battle::HeroEffects secondEffects;
    secondEffects.SetAnchor(second);

    firstEffects.ShowSkillFX(true, ParticleType::FireAttack);
    ASSERT_EQ(first.GetChildCount(), 1u);
    Engine::GameObject& burst = first.GetChild(0);
    // Nobody asks the burst to stop, so its return to the queue is its own doing.
    rig.RunFor(1.0);
    EXPECT_FALSE(burst.IsActiveSelf()) << "a one-shot effect ends on its own";
    EXPECT_EQ(Spawner(rig).IdleCount(ParticleType::FireAttack), 1u);

    secondEffects.ShowSkillFX(true, ParticleType::FireAttack);
    // The same object has moved from the first follower to the second, so the reference taken
    // earlier now watches the second hero's effect.
    ASSERT_EQ(burst.GetParent(), &second) << "the queued burst serves the next hero";
    // Both ways of stopping are tried, by kind and for the skill effect as a whole. Either would
    // hide the burst if the first hero still counted it as its own.
    firstEffects.ShowSkillFX(false, ParticleType::FireAttack);
    firstEffects.StopSkillFX();
    EXPECT_TRUE(burst.IsActiveSelf()) << "the first hero's stop must not reach the burst's new use";
    EXPECT_EQ(Spawner(rig).IdleCount(ParticleType::FireAttack), 0u);
}

TEST(ParticleSpawner, AnEffectForAUIElementIsShownOnItsCanvasOverTheElement)
{
    UnitRig rig;
    Engine::World& world = rig.World();
    // The expected centre below is worked out from this screen size.
    world.GetSystem<Engine::UI::EventSystem>().SetScreen({ 1920, 1080 });
    Engine::GameObject& canvas = world.CreateObject("Screen");
    canvas.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    canvas.AddComponent<Engine::UI::Canvas>();
    canvas.AddComponent<Engine::UI::CanvasScaler>();
    Engine::GameObject& button = canvas.CreateChild("SpellButton");
    auto& rect = button.AddComponent<Engine::UI::RectTransform>();
    // Both anchors sit at the bottom right corner, so the centre is 1920 - 110 = 1810 across and 0
    // + 125 = 125 up.
    rect.AnchorMin = rect.AnchorMax = { 1.0f, 0.0f };
    rect.AnchoredPosition = { -110.0f, 125.0f };
    rect.SizeDelta = { 180.0f, 180.0f };

    Engine::GameObject& ready = Spawner(rig).SpawnAboveUI(ParticleType::TraitEnabledLoop, button);
    // The parent is the canvas and not the button, so the position has to be carried over from the
    // button's rectangle; the centre checks below prove that.
    EXPECT_EQ(ready.GetParent(), &canvas) << "drawn on the button's canvas, not in the world";
    ASSERT_NE(ready.GetComponent<Engine::UI::Image>(), nullptr);
    const Engine::Vec2 centre = ready.GetComponent<Engine::UI::RectTransform>()->GetCanvasRect().Center();
    EXPECT_NEAR(centre.x, 1920.0f - 110.0f, 0.01f);
    EXPECT_NEAR(centre.y, 125.0f, 0.01f);

    // This object has no canvas above it, so the same call takes the world path: the effect stays
    // under the spawner at the object's position.
    Engine::GameObject& king = world.CreateObject("King");
    king.GetTransform().SetPosition({ 7.0f, 1.0f });
    Engine::GameObject& shield = Spawner(rig).SpawnAboveUI(ParticleType::InvincibleKing, king);
    EXPECT_EQ(shield.GetParent(), &Spawner(rig).GetGameObject()) << "a world parent keeps the world effect";
    EXPECT_FLOAT_EQ(shield.GetTransform().GetPosition().x, 7.0f);
}

TEST(ParticleSpawner, FootstepsDrawFromTheCosmeticStreamOnly)
{
    // The same seed, with and without footsteps: the rule stream must not notice.
    std::vector<double> ruleDraws;
    // Each pass builds a new rig with the same default seed, so the number of footsteps is the
    // only difference between the two.
    for (const int footsteps : { 0, 25 }) {
        UnitRig rig;
        Engine::GameObject& follower = rig.World().CreateObject("Follower");
        for (int step = 0; step < footsteps; ++step) {
            // Each dust gets a random height between 0.13 and 0.23, so a footstep does draw a
            // number and the comparison below means something.
            Engine::GameObject& dust = Spawner(rig).Spawn(ParticleType::FootStep, follower, { 0.5f, 0.5f });
            const float y = dust.GetTransform().GetLocalPosition().y;
            EXPECT_GE(y, 0.13f);
            EXPECT_LE(y, 0.23f);
        }
        // One draw after the footsteps is enough: had any of the 25 used the rule stream, this
        // draw would come from a later place in it.
        ruleDraws.push_back(rig.World().GetRandom().Value());
    }
    // Exact equality is right for doubles here, because equal streams give identical values.
    EXPECT_EQ(ruleDraws[0], ruleDraws[1]);
}

// The hit sparks shown under the spawner, by kind.
std::vector<Engine::GameObject*> ShownSparks(UnitRig& rig, ParticleType type)
{
    std::vector<Engine::GameObject*> found;
    Engine::GameObject& spawner = Spawner(rig).GetGameObject();
    for (std::size_t i = 0; i < spawner.GetChildCount(); ++i) {
        Engine::GameObject& child = spawner.GetChild(i);
        const auto* activate = child.GetComponent<Game::Battle::ParticleActivate>();
        // Sparks hang under the spawner beside other kinds of effect and idle ones, so a spark
        // must be both active and of the wanted kind.
        if (child.IsActiveSelf() && activate != nullptr && activate->type == type) {
            found.push_back(&child);
        }
    }
    return found;
}

// IsMine is the striker's side; the King it strikes belongs to the other side.
struct HitSparkCase {
    const char* Name;
    int Striker; // a hero row of that class
    bool IsMine;
    ParticleType Spark;
};

class HitSpark : public ::testing::TestWithParam<HitSparkCase> { };

TEST_P(HitSpark, APlainHitLeavesTheStrikersClassSparkOnTheTargetFacingTheBlow)
{
    const HitSparkCase& c = GetParam();
    UnitRig rig;
    // The two sides are mirrored: the player's hero starts at 3 and walks right to a King at 5,
    // the opponent's starts at -3 and walks left to one at -5.
    const float kingX = c.IsMine ? 5.0f : -5.0f;
    Game::Battle::King& king = rig.MakeKing(!c.IsMine, kingX);
    rig.SpawnHero(c.Striker, c.IsMine, c.IsMine ? 3.0f : -3.0f);
    const UnitTag target = UnitTag::King(!c.IsMine);
    // Reads the recorded events anew on each call, so the loop below ends on the very frame of the
    // first hit. Running on could let a second blow add another spark and break the count of one.
    const auto plainHits = [&] { return rig.Events.HitTimes(target, DamageType::Normal).size(); };
    // The cap of 900 frames turns a hero that never strikes into a failure instead of an endless
    // loop.
    for (int frame = 0; frame < 900 && plainHits() == 0; ++frame) {
        rig.Frames(1);
    }
    ASSERT_GT(plainHits(), 0u) << "the hero never struck the King";

    const std::vector<Engine::GameObject*> sparks = ShownSparks(rig, c.Spark);
    ASSERT_EQ(sparks.size(), 1u);
    const Engine::Transform& spark = sparks[0]->GetTransform();
    EXPECT_FLOAT_EQ(spark.GetPosition().x, kingX) << "on the target";
    EXPECT_GT(spark.GetPosition().y, king.GetTransform().GetPosition().y) << "at the body, not the feet";
    // The sign of the x scale carries the facing: 1 for a blow from the player's side, -1 for one
    // from the opponent's.
    EXPECT_FLOAT_EQ(spark.GetLocalScale().x, c.IsMine ? 1.0f : -1.0f);
    for (const ParticleType other :
        { ParticleType::HitMelee, ParticleType::HitRanged, ParticleType::HitTank, ParticleType::HitWizard }) {
        if (other != c.Spark) {
            EXPECT_TRUE(ShownSparks(rig, other).empty()) << "only the striker's class shows";
        }
    }

    // Stop the striker; the spark goes back by itself and serves the next hit.
    king.GetGameObject().SetActive(false);
    // With the King inactive no new blow can take the spark out of the queue again, so one idle
    // spark also shows that only one was made.
    rig.RunFor(0.5);
    EXPECT_TRUE(ShownSparks(rig, c.Spark).empty());
    EXPECT_EQ(Spawner(rig).IdleCount(c.Spark), 1u);
}

// Hero rows 1 to 4 are one of each class. Two strike for the player and two for the opponent, so
// both facings are covered.
INSTANTIATE_TEST_SUITE_P(ByClass, HitSpark,
    ::testing::Values(HitSparkCase { "MeleeOfThePlayer", 1, true, ParticleType::HitMelee },
        HitSparkCase { "RangedOfThePlayer", 2, true, ParticleType::HitRanged },
        HitSparkCase { "TankOfTheOpponent", 3, false, ParticleType::HitTank },
        HitSparkCase { "WizardOfTheOpponent", 4, false, ParticleType::HitWizard }),
    [](const ::testing::TestParamInfo<HitSparkCase>& info) { return std::string(info.param.Name); });

TEST(HitSpark, AHitTheTargetDoesNotTakeLeavesNoSpark)
{
    UnitRig rig;
    Game::Battle::King& king = rig.MakeKing(false, 5.0f);
    // Both calls come before the hero is spawned, so no blow can land ahead of the shield.
    king.SetInvincible(true);
    king.HpUnderInvincibleThreshold();
    // Starting 0.8 from the King instead of 2 shortens the walk, which lets the loop below make do
    // with 200 frames.
    rig.SpawnHero(1, true, 4.2f);
    for (int frame = 0; frame < 200 && rig.Events.Misses.empty(); ++frame) {
        rig.Frames(1);
    }
    // Without a recorded miss the checks below would also pass for a hero that never struck at
    // all.
    ASSERT_FALSE(rig.Events.Misses.empty()) << "the hero struck the shielded King";
    EXPECT_TRUE(rig.Events.HitTimes(UnitTag::King(false), DamageType::Normal).empty());
    EXPECT_TRUE(ShownSparks(rig, ParticleType::HitMelee).empty());
    // An idle count of 0 alone could mean a spark in use; together with no spark shown it means
    // that none was made.
    EXPECT_EQ(Spawner(rig).IdleCount(ParticleType::HitMelee), 0u) << "none was ever made";
}

} // namespace
} // namespace UnitTests

#include "UnitRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Presentation.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSorting.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/Positioner.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/King.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// A hero's hit-point bar rides in the hero's own subtree: it goes where the hero goes
// with nothing placing it, yet it draws over the whole lane, never turns with the art
// and leaves and comes back with the pooled hero.
namespace UnitTests {
namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;
using Game::Battle::Character;

GameObject& BarOf(Character& hero)
{
    return hero.GetHpChecker().GetHpSetter().GetGameObject();
}

bool IsUnder(const GameObject& node, const GameObject& ancestor)
{
    for (const GameObject* at = &node; at != nullptr; at = at->GetParent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

// Where the sprites under `part` come in the frame's drawing order: the first and the
// last place, or none when nothing under it is drawn.
struct Span {
    std::size_t First = 0;
    std::size_t Last = 0;
    std::size_t Count = 0;
};

Span DrawnSpan(Engine::World& world, const GameObject& part)
{
    const std::vector<SpriteRenderer*> drawn = Engine::SortedSprites(world);
    Span span;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (IsUnder(drawn[i]->GetGameObject(), part)) {
            span.First = span.Count == 0 ? i : span.First;
            span.Last = i;
            ++span.Count;
        }
    }
    return span;
}

// The front hero's group sorts above the back hero's, so the back hero's art goes under
// the front hero's; its bar, though, goes over both heroes and the ice on the front one.
TEST(HeroBar, DrawsAboveHeroesOfHigherOrderAndTheirEffects)
{
    UnitRig rig;
    Character& back = rig.SpawnHero(1, true, 0.0f);
    Character& front = rig.SpawnHero(1, true, 0.1f);
    rig.UntilRunning(front);
    back.GetGameObject().GetComponent<Game::Battle::Positioner>()->SetOrder(2);
    front.GetGameObject().GetComponent<Game::Battle::Positioner>()->SetOrder(0);
    front.Freeze(5.0f, true);
    ASSERT_EQ(front.FreezeEffectCount(), 1u);

    Engine::World& world = rig.World();
    const Span backArt = DrawnSpan(world, back.GetGameObject().FindRequired("Character"));
    const Span frontArt = DrawnSpan(world, front.GetGameObject().FindRequired("Character"));
    const Span ice = DrawnSpan(world, front.GetWornEffects());
    const Span backBar = DrawnSpan(world, BarOf(back));
    const Span frontBar = DrawnSpan(world, BarOf(front));
    ASSERT_GT(backArt.Count, 0u);
    ASSERT_GT(ice.Count, 0u);
    ASSERT_GE(backBar.Count, 3u) << "frame, back and fill";
    EXPECT_LT(backArt.Last, frontArt.First) << "the rows still sort as groups";
    EXPECT_LT(frontArt.Last, ice.First) << "worn effects over every hero";
    EXPECT_LT(ice.Last, backBar.First) << "the back hero's bar over the front hero and its ice";
    EXPECT_LT(ice.Last, frontBar.First);
    EXPECT_EQ(backBar.Last - backBar.First + 1, backBar.Count) << "a bar's parts draw together";
}

struct FacingCase {
    const char* Name;
    bool IsMine;
    bool Shown;
};

class HeroBarFacing : public ::testing::TestWithParam<FacingCase> { };

// The art of the opponent's heroes is mirrored to face left and shakes when hit; the bar
// keeps its size, never mirrors (the colour-blind fill's chevrons must point the way the
// side runs) and stays over the hero's feet, also where nothing shows the world.
TEST_P(HeroBarFacing, StaysUprightOverTheFeetWhileTheArtTurnsAndShakes)
{
    const FacingCase& facing = GetParam();
    UnitRig rig;
    rig.World().GetSystem<Engine::Presentation>().SetShown(facing.Shown);
    Character& hero = rig.SpawnHero(1, facing.IsMine, 2.0f);
    rig.UntilRunning(hero);
    rig.RunFor(0.5);
    GameObject& bar = BarOf(hero);
    ASSERT_TRUE(bar.IsActiveInHierarchy());
    const GameObject& art = hero.GetGameObject().GetComponentInChildren<Engine::Animator>(true)->GetGameObject();
    EXPECT_EQ(art.GetTransform().GetLossyScale().x < 0.0f, !facing.IsMine) << "the art faces the enemy";

    // Hit while frozen: the body shakes in place.
    hero.Freeze(2.0f, true);
    hero.Attacked(1.0f, Game::Battle::DamageType::Normal);
    rig.Frames(3);
    const Engine::Vec2 shaken = hero.GetGameObject().FindRequired("Character").GetTransform().GetLocalPosition();
    EXPECT_GT(std::hypot(shaken.x, shaken.y), 0.0f) << "the body shakes";

    const Engine::Vec2 feet = hero.GetTransform().GetPosition();
    const Engine::Vec2 placed = bar.GetTransform().GetLocalPosition();
    EXPECT_GT(std::abs(feet.x - 2.0f), 0.1f) << "the hero ran before the freeze";
    EXPECT_FLOAT_EQ(bar.GetTransform().GetPosition().x, feet.x + placed.x);
    EXPECT_FLOAT_EQ(bar.GetTransform().GetPosition().y, feet.y + placed.y);
    for (const SpriteRenderer* part : bar.GetComponentsInChildren<SpriteRenderer>(true)) {
        const Engine::Vec2 scale = part->GetTransform().GetLossyScale();
        EXPECT_GT(scale.x, 0.0f) << part->GetGameObject().GetName() << " is mirrored";
        EXPECT_FALSE(part->FlipX) << part->GetGameObject().GetName();
    }
    EXPECT_FLOAT_EQ(bar.GetTransform().GetLossyScale().x, 1.0f);
    EXPECT_FLOAT_EQ(bar.GetTransform().GetLossyScale().y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, HeroBarFacing,
    ::testing::Values(FacingCase { "MineShown", true, true }, FacingCase { "YoursShown", false, true },
        FacingCase { "MineUnseen", true, false }, FacingCase { "YoursUnseen", false, false }),
    [](const ::testing::TestParamInfo<FacingCase>& info) { return std::string(info.param.Name); });

class HeroBarPool : public ::testing::TestWithParam<bool> { };

// Falling (beaten or at the victory, hit points left) takes the bar and the worn effects
// away with the hero; the hero summoned again from the pool wears one full bar and none
// of its old effects.
TEST_P(HeroBarPool, LeavesWithThePooledHeroAndComesBackClean)
{
    const bool isWin = GetParam();
    UnitRig rig;
    Character& hero = rig.SpawnHero(1, true, 0.0f);
    rig.UntilRunning(hero);
    hero.Attacked(hero.Hp() / 2, Game::Battle::DamageType::Normal);
    hero.Freeze(5.0f, true);
    hero.DotAttacked(1.0f, 0.5f, 10);
    ASSERT_GT(DrawnSpan(rig.World(), hero.GetWornEffects()).Count, 0u);

    hero.Die(isWin);
    EXPECT_EQ(DrawnSpan(rig.World(), BarOf(hero)).Count, 0u) << "the bar goes as the hero falls";
    EXPECT_EQ(DrawnSpan(rig.World(), hero.GetWornEffects()).Count, 0u);
    for (std::size_t i = 0; i < hero.GetWornEffects().GetChildCount(); ++i) {
        const GameObject& effect = hero.GetWornEffects().GetChild(i);
        EXPECT_FALSE(effect.IsActiveSelf()) << effect.GetName() << " is parked, to show again on the next summon";
    }
    auto* spawner = Game::Battle::ParticleSpawner::Instance(rig.World());
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->IdleCount(Meta::ParticleType::IceStormStun), 1u) << "the ice is back in the queue";
    EXPECT_GT(DrawnSpan(rig.World(), hero.GetGameObject().FindRequired("Character")).Count, 0u)
        << "while the body plays its fall";
    rig.RunFor(1.0);
    if (!isWin) {
        ASSERT_FALSE(hero.GetGameObject().IsActiveSelf()) << "back in the pool";
    }

    rig.Resummon(hero, true, 2);
    rig.Frames(1);
    EXPECT_EQ(hero.GetGameObject().GetComponentsInChildren<Game::Battle::HpSetter>(true).size(), 1u)
        << "one bar, where the template put it";
    EXPECT_EQ(BarOf(hero).GetParent(), &hero.GetGameObject());
    EXPECT_TRUE(BarOf(hero).IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(hero.GetHpChecker().GetHpSetter().FillScale(), 1.0f) << "full again";
    EXPECT_EQ(hero.FreezeEffectCount(), 0u);
    const Span worn = DrawnSpan(rig.World(), hero.GetWornEffects());
    EXPECT_EQ(worn.Count, 0u) << "no ice or poison from the last life";
}

INSTANTIATE_TEST_SUITE_P(Falls, HeroBarPool, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "AtTheVictory" : "Beaten"; });

// A King's bar sits in the King's subtree too, over the heroes fighting at its feet,
// and the King's mirrored art on its side does not mirror it.
TEST(KingBar, DrawsAboveTheHeroesAtItsFeetAndStaysUpright)
{
    for (const bool isMine : { true, false }) {
        UnitRig rig;
        Game::Battle::King& king = rig.MakeKing(isMine, 6.0f);
        Character& hero = rig.SpawnHero(1, !isMine, 6.0f);
        hero.GetGameObject().GetComponent<Game::Battle::Positioner>()->SetOrder(0);
        rig.Frames(1);
        GameObject& bar = king.GetGameObject().FindRequired("HpFrame");
        const Span kingBar = DrawnSpan(rig.World(), bar);
        const Span heroArt = DrawnSpan(rig.World(), hero.GetGameObject().FindRequired("Character"));
        ASSERT_GT(kingBar.Count, 0u) << (isMine ? "mine" : "yours");
        ASSERT_GT(heroArt.Count, 0u);
        EXPECT_GT(kingBar.First, heroArt.Last) << (isMine ? "mine" : "yours");
        for (const SpriteRenderer* part : bar.GetComponentsInChildren<SpriteRenderer>(true)) {
            EXPECT_GT(part->GetTransform().GetLossyScale().x, 0.0f) << part->GetGameObject().GetName();
        }
    }
}

} // namespace
} // namespace UnitTests

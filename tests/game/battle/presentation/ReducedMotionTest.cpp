/*
 * Plays the first golden battle script twice with the same seed, with reduced motion off and then
 * on, and compares what the hits drew and what the battle logged. Play builds a fresh game for
 * each run and hands the heroes and Kings of both sides to Look after each step, which keeps
 * running peaks in a HitLooks. The test then holds the two results against each other.
 */
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/golden/GoldenScripts.h"
#include "game/battle/harness/BattleHarness.h"
#include "game/battle/lane/AttackedEffector.h"
#include "game/battle/presentation/FlashColorSetter.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/ui/access/AccessibilityOptions.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// What a match showed of hits: the farthest a hit unit's drawing moved off its place,
// and the strongest flash on any of its sprites.
struct HitLooks {
    float widestShake = 0.0f;
    float brightestFlash = 0.0f;
    int hitUnitsSeen = 0;
    std::string log;
};

void Look(Engine::GameObject& unit, HitLooks& looks)
{
    for (auto* effector : unit.GetComponentsInChildren<Game::Battle::AttackedEffector>(true)) {
        // Measured in local space, so a unit walking along the lane adds nothing; any distance
        // from the local origin counts as shake.
        const Engine::Vec2 offset = effector->GetTransform().GetLocalPosition();
        looks.widestShake = std::max({ looks.widestShake, std::abs(offset.x), std::abs(offset.y) });
        for (auto* sprite : effector->GetGameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            looks.brightestFlash = std::max(looks.brightestFlash, sprite->AddedTint.r);
        }
        // Counts looks, not units: one unit is counted again at each step, so only zero or more
        // than zero has a meaning.
        ++looks.hitUnitsSeen;
    }
}

HitLooks Play(bool reducedMotion)
{
    const Golden::Script script = Golden::Scripts().front();
    Testing::TestGame game(Testing::SeededOptions(script.Setup.Seed));
    UI::AccessibilityOptions::Of(game.World()).SetReducedMotion(reducedMotion);
    Game::Battle::BattleHarness harness(script.Setup, game.World());
    HitLooks looks;
    while (harness.Step()) {
        auto& holder = Game::Battle::CharacterHolder::Instance(game.World());
        for (const bool side : { true, false }) {
            for (Game::Battle::Character* hero : holder.GetEnemies(side, true, 100)) {
                Look(hero->GetGameObject(), looks);
            }
            if (Game::Battle::King* king = holder.GetKing(side)) {
                Look(king->GetGameObject(), looks);
            }
        }
    }
    looks.log = harness.Log().Text();
    return looks;
}

TEST(ReducedMotion, HitsNeitherShakeNorWhiteOutAndTheMatchPlaysTheSame)
{
    const HitLooks usual = Play(false);
    const HitLooks reduced = Play(true);
    // Without this, a match showing no effector would pass the zero-shake check below for nothing.
    ASSERT_GT(usual.hitUnitsSeen, 0);
    EXPECT_GT(usual.widestShake, 0.05f) << "hits shake the unit as a rule";
    EXPECT_FLOAT_EQ(Game::Battle::FlashColorSetter::FlashTint.r, usual.brightestFlash);

    EXPECT_EQ(0.0f, reduced.widestShake);
    EXPECT_GT(reduced.brightestFlash, 0.0f) << "a hit still shows";
    EXPECT_LE(reduced.brightestFlash, Game::Battle::FlashColorSetter::GentleFlashTint.r);
    // Compared inside EXPECT_TRUE so that a mismatch prints this short text and not two whole
    // logs.
    EXPECT_TRUE(usual.log == reduced.log) << "the battle's log differs";
}

} // namespace

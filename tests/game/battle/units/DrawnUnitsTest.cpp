// Every unit is drawn in parts that its pose player moves with its animation: a hero
// whose poses name a part its template lacks, or whose parts never move, shows here.

#include "UnitRig.h"
#include "engine/core/GameObject.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/King.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace UnitTests {

namespace {

float Turn(Engine::GameObject& unit, const char* part)
{
    Engine::GameObject* node = unit.Find(std::string("Character/Sprite/Rig/") + part);
    return node ? node->GetTransform().GetLocalRotation() : NAN;
}

} // namespace

TEST(DrawnUnits, EveryHeroRunsOnItsLegs)
{
    UnitRig rig;
    for (int id = 1; id <= 20; ++id) {
        Game::Battle::Character& hero = rig.SpawnHero(id, true, -8.0f);
        rig.UntilRunning(hero);
        Engine::GameObject& unit = hero.GetGameObject();
        // Three looks a fifth of a stride apart: a leg that swings shows a spread of angles.
        float lowest = Turn(unit, "LegFront");
        float highest = lowest;
        for (int look = 0; look < 2; ++look) {
            rig.RunFor(0.1);
            lowest = std::min(lowest, Turn(unit, "LegFront"));
            highest = std::max(highest, Turn(unit, "LegFront"));
        }
        EXPECT_FALSE(std::isnan(lowest)) << "hero " << id << " has no front leg";
        EXPECT_GT(highest - lowest, 5.0f) << "hero " << id << "'s legs do not move while it runs";
        hero.Die(false);
        rig.RunFor(1.0);
    }
}

TEST(DrawnUnits, AKingSwingsItsWeaponWhenItAttacks)
{
    UnitRig rig;
    Game::Battle::King& king = rig.MakeKing(true, 0.0f);
    rig.SpawnHero(3, false, 1.5f); // within the King's reach at once
    float widest = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        rig.Frames(1);
        widest = std::max(widest, std::abs(Turn(king.GetGameObject(), "ArmFront")));
    }
    EXPECT_GT(widest, 60.0f) << "the King's arm never swung";
}

} // namespace UnitTests

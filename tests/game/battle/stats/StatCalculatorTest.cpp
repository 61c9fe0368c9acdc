/*
 * Checks attack, hit points and King reach against figures worked out by hand from the design
 * tables. Each case carries trait levels and expected results; the fixture builds a new game, the
 * test sets the traits, and only then asks the calculator. The calculator's functions are static
 * and take no game, yet their results follow the traits set on it, so the fixture must be alive
 * during the calls.
 */
#include "game/battle/stats/StatCalculator.h"

#include "game/battle/harness/BattleGame.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Game::Battle::StatCalculator;
using Meta::CharacterClass;

// Over the real design tables: hero 1 is a Melee hero with Attack 42 (+4 per level) and
// Hp 360 (+34), hero 2 Ranged 34 (+3) / 210 (+20), hero 3 Tank 24 / 680, hero 4 Wizard
// 44 / 190; the star stat is 1.0; King 1 has Attack 130, HP 4500, Length 3.6. The class
// traits give 5, 10, 15 percent, the King attack and hit-point traits 10, 20, 30 and
// the reach trait 0.3, 0.6, 1.0.
class StatFixture : public testing::Test {
protected:
    // Declaration order matters: the battle game is built from the test game's world, and is
    // destroyed before it.
    Testing::TestGame _testGame { Testing::SeededOptions(3) };
    Game::Battle::BattleGame _game { _testGame.World() };

    // Maps trait id to level. Traits not listed keep the level a new game gives them.
    void SetTraits(const std::map<int, int>& levels)
    {
        for (const auto& [trait, level] : levels) {
            _game.SetTraitLevel(trait, level);
        }
    }
};

// Cases are filled by position, so the field order is part of the table below. Name becomes the
// end of the test's name, so it must be unique in its suite and hold no spaces or punctuation.
struct HeroCase {
    const char* Name;
    bool IsMine;
    int Id;
    int Level;
    int Star;
    std::map<int, int> Traits;
    float Attack;
    float Hp;
};

class HeroStats : public StatFixture, public testing::WithParamInterface<HeroCase> { };

TEST_P(HeroStats, LevelStarAndTheClassTraitOfThePlayersSideOnly)
{
    const HeroCase& c = GetParam();
    SetTraits(c.Traits);
    EXPECT_FLOAT_EQ(StatCalculator::GetAttack(c.IsMine, c.Id, c.Level, c.Star), c.Attack);
    EXPECT_FLOAT_EQ(StatCalculator::GetHp(c.IsMine, c.Id, c.Level, c.Star), c.Hp);
}

// A level adds its increase, each star past the first adds the level 1 value, and the class trait
// then scales the sum. Level 5 with 3 stars gives 42 + 4 * 4 + 2 * 42 = 142. TraitAfterStars gives
// 42 * 3 * 1.15 = 144.9; scaling only the base would give less.
INSTANTIATE_TEST_SUITE_P(Stats, HeroStats,
    testing::Values(HeroCase { "OneStarLevelOneIsTheRow", false, 1, 1, 1, {}, 42, 360 },
        HeroCase { "LevelAddsItsIncrease", false, 1, 5, 1, {}, 58, 496 },
        HeroCase { "EachStarAddsTheLevelOneValue", false, 1, 5, 3, {}, 142, 1216 },
        HeroCase { "TwoStarsAtLevelOne", false, 2, 1, 2, {}, 68, 420 },
        HeroCase { "UnlearntTraitAddsNothing", true, 1, 1, 1, { { 2, 0 } }, 42, 360 },
        HeroCase { "MeleeTrait", true, 1, 1, 1, { { 2, 2 } }, 46.2F, 396 },
        HeroCase { "TraitOfAnotherClassIgnored", true, 1, 1, 1, { { 19, 3 }, { 1, 3 }, { 3, 3 } }, 42, 360 },
        HeroCase { "TraitAfterStars", true, 1, 1, 3, { { 2, 3 } }, 144.9F, 1242 },
        HeroCase { "RangedTrait", true, 2, 1, 1, { { 19, 1 } }, 35.7F, 220.5F },
        HeroCase { "TankTrait", true, 3, 1, 1, { { 1, 3 } }, 27.6F, 782 },
        HeroCase { "WizardTrait", true, 4, 1, 1, { { 3, 2 } }, 48.4F, 209 },
        HeroCase { "OpponentNeverGetsThePlayersTrait", false, 1, 1, 1, { { 2, 3 } }, 42, 360 }),
    [](const auto& info) { return std::string(info.param.Name); });

struct KingCase {
    const char* Name;
    bool IsMine;
    std::map<int, int> Traits;
    float Attack;
    float Hp;
    float Length;
};

class KingStats : public StatFixture, public testing::WithParamInterface<KingCase> { };

TEST_P(KingStats, TraitsOnThePlayersKingAndAQuarterUnitOfReachOnBoth)
{
    const KingCase& c = GetParam();
    SetTraits(c.Traits);
    EXPECT_FLOAT_EQ(StatCalculator::GetKingAttack(c.IsMine, 1), c.Attack);
    EXPECT_FLOAT_EQ(StatCalculator::GetKingHp(c.IsMine, 1), c.Hp);
    EXPECT_FLOAT_EQ(StatCalculator::GetKingLength(c.IsMine, 1), c.Length);
}

// Traits 7 and 8 scale attack and hit points, while trait 9 adds to the reach. PlayerWithTraits
// has 130 * 1.2 = 156, 4500 * 1.3 = 5850 and 3.6 + 0.25 + 0.3 = 4.15.
INSTANTIATE_TEST_SUITE_P(Stats, KingStats,
    testing::Values(KingCase { "OpponentFromTheRow", false, {}, 130, 4500, 3.85F },
        KingCase { "PlayerWithoutTraits", true, {}, 130, 4500, 3.85F },
        KingCase { "PlayerWithTraits", true, { { 7, 2 }, { 8, 3 }, { 9, 1 } }, 156, 5850, 4.15F },
        KingCase { "OpponentIgnoresThePlayersTraits", false, { { 7, 3 }, { 8, 3 }, { 9, 3 } }, 130, 4500, 3.85F },
        KingCase {
            "HeroTraitsDoNotReachTheKing", true, { { 1, 3 }, { 2, 3 }, { 3, 3 }, { 19, 3 } }, 130, 4500, 3.85F }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(StatCalculator, TraitOfEachClass)
{
    EXPECT_EQ(StatCalculator::GetIdOfClass(CharacterClass::Melee), 2);
    EXPECT_EQ(StatCalculator::GetIdOfClass(CharacterClass::Ranged), 19);
    EXPECT_EQ(StatCalculator::GetIdOfClass(CharacterClass::Tank), 1);
    EXPECT_EQ(StatCalculator::GetIdOfClass(CharacterClass::Wizard), 3);
    // A value outside the four classes above must yield the same trait as Ranged, not fail.
    EXPECT_EQ(StatCalculator::GetIdOfClass(static_cast<CharacterClass>(7)), 19);
}

TEST_F(StatFixture, OneStarKeepsTheLevelValueExactly)
{
    // The arguments are stars, level 1 value and value at the current level. One star adds 0 *
    // 1000 and leaves 1337; two stars add 100 once to 130.
    EXPECT_FLOAT_EQ(StatCalculator::ApplyStar(1, 1000, 1337), 1337.0F);
    EXPECT_FLOAT_EQ(StatCalculator::ApplyStar(2, 100, 130), 230.0F);
}

} // namespace

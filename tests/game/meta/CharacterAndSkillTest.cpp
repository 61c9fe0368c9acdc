/*
 * Checks the hero and skill lookups against the small fixture workbook, whose rows are known by
 * heart here. The repositories are called statically, but they answer from the design data of the
 * game that the fixture creates, so a fixture has to be alive during each call. Expected lists
 * keep the sheet's row order, not the order of ids.
 */
#include "DesignDataFixture.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/SkillRepository.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<int>;

// The fixture has seven heroes of tier 1 in the sheet order 7, 3, 1, 2, 6, 5, 4, none of
// tier 2, and heroes 8 and 9 of tier 3.
class CharacterRepositoryTest : public ::testing::Test {
protected:
    Testing::DesignDataFixture fixture;
};

TEST_F(CharacterRepositoryTest, TierLookupsFollowSheetOrder)
{
    EXPECT_EQ(Meta::CharacterRepository::GetIds(), (Ids { 7, 3, 1, 2, 6, 5, 4, 8, 9 }));
    EXPECT_EQ(Meta::CharacterRepository::GetCount(), 9);
    // Tier 1 has seven heroes, so the limit of five drops the last two rows, 5 and 4. The unlock
    // lookup below has no such limit and returns all seven.
    EXPECT_EQ(Meta::CharacterRepository::GetAtTier(1), (Ids { 7, 3, 1, 2, 6 })) << "the first five only";
    EXPECT_EQ(Meta::CharacterRepository::GetAtTier(3), (Ids { 8, 9 })) << "fewer when the tier has fewer";
    EXPECT_EQ(Meta::CharacterRepository::GetUnlockedAtBattleLevel(1), (Ids { 7, 3, 1, 2, 6, 5, 4 }));
    // Unlocks add up over the levels: the seven heroes of level 1 plus 8 and 9 make the whole
    // sheet.
    EXPECT_EQ(Meta::CharacterRepository::GetUnlockedAtBattleLevel(3), Meta::CharacterRepository::GetIds());
}

TEST_F(CharacterRepositoryTest, NewlyUnlockedHeroes)
{
    // Unlike the lookup in the test above, this one returns only what the given level itself adds,
    // so level 3 gives two heroes and not nine.
    const std::vector<std::pair<int, Ids>> cases = {
        { 1, { 7, 3, 1, 2, 6, 5, 4 } }, // every hero of level 1, not only five
        { 2, {} }, // a level that unlocks nobody
        { 3, { 8, 9 } },
        { 4, {} },
    };
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(Meta::CharacterRepository::GetNewUnlockedAtBattleLevel(level), expected) << "level " << level;
    }
    // Agrees with the table above: true exactly for the levels whose list is not empty.
    EXPECT_TRUE(Meta::BattleLevelRepository::Get(1).UnlockedHeroExists());
    EXPECT_FALSE(Meta::BattleLevelRepository::Get(2).UnlockedHeroExists());
    EXPECT_TRUE(Meta::BattleLevelRepository::Get(3).UnlockedHeroExists());
}

TEST_F(CharacterRepositoryTest, StatsByLevel)
{
    const Meta::CharacterMeta& hero = Meta::CharacterRepository::Get(3); // Attack 130 +12, Hp 503 +40
    // Level 1 is the base value and each further level adds one increment, so level 10 gives 130 +
    // 9 * 12 = 238 attack and 503 + 9 * 40 = 863 health. Level 0 gives 0, not the base minus one
    // step.
    const std::vector<std::tuple<int, int, int>> cases
        = { { 0, 0, 0 }, { 1, 130, 503 }, { 2, 142, 543 }, { 10, 238, 863 } };
    for (const auto& [level, attack, hp] : cases) {
        EXPECT_EQ(hero.GetAttackByLevel(level), attack) << "level " << level;
        EXPECT_EQ(hero.GetHpByLevel(level), hp) << "level " << level;
    }
}

TEST_F(CharacterRepositoryTest, NamesClassesAndResources)
{
    EXPECT_EQ(Meta::CharacterRepository::GetClass(2), "Wizard");
    EXPECT_EQ(Meta::CharacterRepository::GetClass(1), "Tank");
    EXPECT_EQ(Meta::CharacterRepository::GetResource(9), "Hero09");
    EXPECT_EQ(Meta::CharacterRepository::GetTier(8), 3);
    EXPECT_EQ(Meta::CharacterRepository::GetName(7), "영웅 7");
    EXPECT_EQ(Meta::CharacterRepository::Get(7).GetDescription(), "영웅 7 이야기");
}

TEST_F(CharacterRepositoryTest, SkillsOfHeroes)
{
    // The argument is a hero's id; the repository finds the skill that belongs to it.
    EXPECT_EQ(Meta::SkillRepository::GetNeedStarOfCharacter(7), 1);
    EXPECT_EQ(Meta::SkillRepository::GetNeedStarOfCharacter(3), 2);
    EXPECT_EQ(Meta::SkillRepository::GetNeedStarOfCharacter(1), 3);
}

TEST_F(CharacterRepositoryTest, SkillDerivedGetters)
{
    const Meta::SkillMeta& attack = Meta::SkillRepository::Get(1); // Enemy, Attack with animation
    const Meta::SkillMeta& buff = Meta::SkillRepository::Get(2); // Friends:ExceptSelf, no animation
    const Meta::SkillMeta& heal = Meta::SkillRepository::Get(3); // Friends:Wizard, Hp with animation
    EXPECT_FALSE(attack.HaveAnimation()) << "an Attack skill never plays its own animation";
    EXPECT_FALSE(buff.HaveAnimation());
    EXPECT_TRUE(heal.HaveAnimation());
    EXPECT_FALSE(attack.HaveEffectToMe());
    EXPECT_TRUE(attack.HaveEffectToTarget());
    EXPECT_TRUE(buff.HaveEffectToMe());
    EXPECT_FALSE(buff.HaveEffectToTarget());

    using Meta::CharacterClass;
    // The three skills cover the three outcomes: the enemy skill accepts no class, the buff for
    // friends accepts all four, and the heal accepts Wizard alone.
    for (CharacterClass type :
        { CharacterClass::Melee, CharacterClass::Ranged, CharacterClass::Tank, CharacterClass::Wizard }) {
        EXPECT_FALSE(attack.IsTarget(type));
        EXPECT_TRUE(buff.IsTarget(type));
        EXPECT_EQ(heal.IsTarget(type), type == CharacterClass::Wizard);
    }
}

} // namespace

/*
 * Checks the sprite paths built by SpritePool in two passes. A table of calls is compared with
 * exact expected paths, which pins the naming rules, and then paths are gathered for the ids in
 * the game's own tables and looked up as drawings in its resources. The pool's calls are static
 * and take no world, so both tests run in a fixture that starts a game before any path is asked
 * for.
 */
#include "game/ui/pools/SpritePool.h"

#include "engine/core/World.h"
#include "game/meta/BattleLevelMeta.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/InAppProductMeta.h"
#include "game/meta/TraitMeta.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Meta::CharacterClass;
using Meta::RewardType;
using UI::SpritePool;

class SpritePoolTest : public ::testing::Test {
protected:
    // Sprite paths carry neither the root folder nor an extension, so both are added here:
    // "Sprites/Tiers/Tier_7" is looked up as "art/Sprites/Tiers/Tier_7.svg".
    bool HasArt(const std::string& sprite) { return _world->GetResources().Exists("art/" + sprite + ".svg"); }

    // Built anew for each test, before its body runs, so the design tables are there when the
    // static calls need them.
    Testing::TestGame _world;
};

struct PathCase {
    // Printed when the case fails, to tell which row of the table broke.
    const char* rule;
    // A function and not a ready string: the table is filled during static initialisation, before
    // any fixture exists, so the call has to wait until the test makes it. Lambdas convert to this
    // type only while they capture nothing.
    std::string (*make)();
    const char* expected;
};

// Hero 1 is the Melee hero "torvin", hero 4 the Wizard "elowen" (Character sheet).
const PathCase PathCases[] = {
    { "portrait", [] { return SpritePool::GetCharacter(1); }, "Sprites/Characters/torvin" },
    { "skill portrait", [] { return SpritePool::GetCharacterSkill(4); }, "Sprites/Characters/Skillelowen" },
    { "class of a hero", [] { return SpritePool::GetClass(4); }, "Sprites/Classes/Wizard" },
    { "class by member", [] { return SpritePool::GetClass(CharacterClass::Tank); }, "Sprites/Classes/Tank" },
    { "class flag", [] { return SpritePool::GetClassFlag(1); }, "Sprites/Decks/FlagMelee" },
    { "class card frame", [] { return SpritePool::GetClassDeck(4); }, "Sprites/Decks/Wizard" },
    { "class background", [] { return SpritePool::GetClassBg(1); }, "Sprites/ClassBgs/Melee" },
    { "hit-point bar", [] { return SpritePool::GetHpBar(3); }, "BattleSprites/HpBars/hpBarStar3" },
    { "level badge", [] { return SpritePool::GetLevel(12); }, "BattleSprites/Levels/12" },
    { "tier badge", [] { return SpritePool::GetTier(7); }, "Sprites/Tiers/Tier_7" },
    { "trait icon", [] { return SpritePool::GetTrait(14); }, "Sprites/Traits/Icon_trait14" },
    { "rank medal", [] { return SpritePool::GetRank(2); }, "Sprites/Ranks/2" },
    { "product", [] { return SpritePool::GetShopProduct(10); }, "Sprites/InAppProducts/Product_10" },
    { "pass reward shows its product", [] { return SpritePool::GetReward(RewardType::Pass, 10); },
        "Sprites/InAppProducts/Product_10" },
    { "gemstones show their hero", [] { return SpritePool::GetReward(RewardType::Gemstone, 4); },
        "Sprites/Characters/elowen" },
    { "gold shows the currency", [] { return SpritePool::GetReward(RewardType::Gold, 77); }, "Sprites/Currency/Gold" },
    { "energy shows the currency", [] { return SpritePool::GetReward(RewardType::Energy, 0); },
        "Sprites/Currency/Energy" },
    { "daily pass", [] { return SpritePool::GetDailyReward(RewardType::Pass, 10, 2); },
        "Sprites/InAppProducts/Product_10" },
    { "daily gemstone", [] { return SpritePool::GetDailyReward(RewardType::Gemstone, 1, 3); },
        "Sprites/Characters/torvin" },
    { "daily day 1", [] { return SpritePool::GetDailyReward(RewardType::Gold, 0, 1); },
        "Sprites/InAppProducts/Product_6" },
    { "daily day 2", [] { return SpritePool::GetDailyReward(RewardType::Gold, 0, 2); },
        "Sprites/InAppProducts/Product_4" },
    { "daily day 3", [] { return SpritePool::GetDailyReward(RewardType::Gold, 0, 3); }, "Sprites/Currency/Energy" },
    { "daily day 4", [] { return SpritePool::GetDailyReward(RewardType::Energy, 0, 4); },
        "Sprites/InAppProducts/Product_5" },
    { "daily day 5", [] { return SpritePool::GetDailyReward(RewardType::Gold, 0, 5); },
        "Sprites/InAppProducts/Product_8" },
    { "daily day 7", [] { return SpritePool::GetDailyReward(RewardType::Gold, 0, 7); },
        "Sprites/InAppProducts/Product_6" },
};

TEST_F(SpritePoolTest, PathRules)
{
    // EXPECT lets the loop go on, so one run reports each broken rule.
    for (const PathCase& c : PathCases) {
        EXPECT_EQ(c.make(), c.expected) << c.rule;
    }
}

// Paths are gathered first and checked in one loop at the end; a path without a drawing is named
// in the failure.
TEST_F(SpritePoolTest, EverySpriteTheGameAsksForHasArt)
{
    std::vector<std::string> sprites;
    // The ids come from the repository, so a hero added to the data is covered without a change
    // here.
    for (const int id : Meta::CharacterRepository::GetIds()) {
        for (const auto& sprite :
            { SpritePool::GetCharacter(id), SpritePool::GetCharacterSkill(id), SpritePool::GetClass(id),
                SpritePool::GetClassFlag(id), SpritePool::GetClassDeck(id), SpritePool::GetClassBg(id) }) {
            // Heroes of one class add the same class paths again, which only repeats a lookup.
            sprites.push_back(sprite);
        }
    }
    for (const int star : { 1, 2, 3 }) {
        sprites.push_back(SpritePool::GetHpBar(star));
    }
    // Levels are a fixed range here, not read from a table; a badge for level 16 would need the
    // bound raised.
    for (int level = 1; level <= 15; ++level) {
        sprites.push_back(SpritePool::GetLevel(level));
    }
    for (const auto& row : _world.Design().Table<Meta::BattleLevelMeta>()) {
        sprites.push_back(SpritePool::GetTier(row.Id));
    }
    for (const auto& row : _world.Design().Table<Meta::TraitMeta>()) {
        sprites.push_back(SpritePool::GetTrait(row.Id));
    }
    for (const auto& row : _world.Design().Table<Meta::InAppProductMeta>()) {
        sprites.push_back(SpritePool::GetShopProduct(row.Id));
    }
    for (const int rank : { 1, 2, 3 }) {
        sprites.push_back(SpritePool::GetRank(rank));
    }
    // Pass and Gemstone rewards pick their picture by id, here 1, while Gold and Energy pick
    // theirs by day. Walking the whole week also reaches day 6, which has no row in the path
    // table.
    for (const auto type : { RewardType::Gold, RewardType::Energy, RewardType::Gemstone, RewardType::Pass }) {
        for (int day = 1; day <= 7; ++day) {
            sprites.push_back(SpritePool::GetDailyReward(type, 1, day));
        }
    }
    // Written out by hand because GetReward shows a hero for Gemstone and a product for Pass, so
    // those two currency icons are not reached by the calls above.
    for (const char* currency : { "Gold", "Energy", "Gemstone", "Pass" }) {
        sprites.push_back(std::string("Sprites/Currency/") + currency);
    }
    for (const auto& sprite : sprites) {
        EXPECT_TRUE(HasArt(sprite)) << sprite;
    }
}

} // namespace

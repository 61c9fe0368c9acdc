/*
 * Turns ids into sprite paths by appending a name or number to a fixed folder prefix. Hero
 * pictures first look up the resource or class name in CharacterRepository, while levels, tiers,
 * traits and the like use the number itself. The reward methods choose among these rules by reward
 * type and, for the daily track, by day. Nothing is loaded or checked for existence here.
 */
#include "game/ui/pools/SpritePool.h"

#include "game/meta/CharacterRepository.h"
#include "game/values/Path.h"

#include <fmt/format.h>

namespace UI {

namespace {

// No separator is added, so the folder constant must already end in whatever belongs before the
// name.
std::string Join(const char* folder, std::string_view name)
{
    return fmt::format("{}{}", folder, name);
}
// Numbers are written without padding: 7 becomes "7", not "07".
std::string Join(const char* folder, int number)
{
    return fmt::format("{}{}", folder, number);
}

} // namespace

std::string SpritePool::GetCharacter(int character)
{
    return Join(Values::Path::characterSprite, Meta::CharacterRepository::GetResource(character));
}

std::string SpritePool::GetCharacterSkill(int character)
{
    return Join(Values::Path::characterSkillSprite, Meta::CharacterRepository::GetResource(character));
}

std::string SpritePool::GetClass(int character)
{
    return Join(Values::Path::classSprite, Meta::CharacterRepository::GetClass(character));
}

// Gives the class picture when no hero is at hand, using the enumerator's name as the file name.
std::string SpritePool::GetClass(Meta::CharacterClass characterClass)
{
    return Join(Values::Path::classSprite, Meta::EnumName(characterClass));
}

// The flag, shape, deck and background lookups share the class name and differ only in folder, so
// heroes of one class get the same picture.
std::string SpritePool::GetClassFlag(int character)
{
    return Join(Values::Path::deckFlagSprite, Meta::CharacterRepository::GetClass(character));
}

std::string SpritePool::GetClassShape(int character)
{
    return Join(Values::Path::deckShapeSprite, Meta::CharacterRepository::GetClass(character));
}

std::string SpritePool::GetClassDeck(int character)
{
    return Join(Values::Path::deckSprite, Meta::CharacterRepository::GetClass(character));
}

std::string SpritePool::GetClassBg(int character)
{
    return Join(Values::Path::classBgSprite, Meta::CharacterRepository::GetClass(character));
}

std::string SpritePool::GetHpBar(int star)
{
    return Join(Values::Path::hpBars, star);
}
std::string SpritePool::GetLevel(int level)
{
    return Join(Values::Path::level, level);
}
std::string SpritePool::GetTier(int tier)
{
    return Join(Values::Path::tierSprite, tier);
}
std::string SpritePool::GetTrait(int id)
{
    return Join(Values::Path::traitSprite, id);
}
// Takes the same kind of id as GetTrait but looks in the spell folder.
std::string SpritePool::GetSpell(int traitId)
{
    return Join(Values::Path::spellSprite, traitId);
}
std::string SpritePool::GetRank(int id)
{
    return Join(Values::Path::rankSprite, id);
}
std::string SpritePool::GetShopProduct(int id)
{
    return Join(Values::Path::shopProductSprite, id);
}

std::string SpritePool::GetReward(Meta::RewardType type, int id)
{
    // The meaning of id depends on the type: a product id for Pass, a hero id for Gemstone, and
    // unused for the rest.
    switch (type) {
    case Meta::RewardType::Pass:
        return GetShopProduct(id);
    case Meta::RewardType::Gemstone:
        return GetCharacter(id);
    default:
        return Join(Values::Path::currencySprite, Meta::EnumName(type));
    }
}

std::string SpritePool::GetDailyReward(Meta::RewardType type, int id, int day)
{
    // These two types picture a specific item, so the day does not matter for them.
    if (type == Meta::RewardType::Pass || type == Meta::RewardType::Gemstone) {
        return GetReward(type, id);
    }
    // The daily track pictures its plain currency days by the product bundles.
    switch (day) {
    // The picture follows the day alone, whatever the currency: day 2 shows product 4 and day 3
    // the energy icon, whose id 0 is ignored. Day 1 and days past 5 fall to product 6.
    case 2:
        return GetShopProduct(4);
    case 3:
        return GetReward(Meta::RewardType::Energy, 0);
    case 4:
        return GetShopProduct(5);
    case 5:
        return GetShopProduct(8);
    default:
        return GetShopProduct(6);
    }
}

} // namespace UI

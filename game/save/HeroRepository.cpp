/*
 * Hero operations are resolved by id and passed to the stored records, and levelling is tied to
 * the player's gold. A lookup of an id without a record is fatal, so callers unsure of an id
 * should ask Have first. Changes to all heroes go through ForEachHero, which hands out the live
 * records, locked ones included.
 */
#include "game/save/HeroRepository.h"

#include "game/meta/BaseRepository.h"
#include "game/meta/CharacterLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/save/UserDB.h"

namespace Save {

HeroData& HeroRepository::GetHero(int id)
{
    return _heroes.Heroes().At(id, "hero");
}

int HeroRepository::GetLevel(int id)
{
    return GetHero(id).Level();
}

bool HeroRepository::Have(int id) const
{
    return _heroes.Heroes().Contains(id);
}

int HeroRepository::GetHeroCount() const
{
    return static_cast<int>(_heroes.Heroes().Size());
}

void HeroRepository::ForEachHero(const std::function<void(HeroData&)>& action)
{
    _heroes.Heroes().ForEach([&](int, HeroData& hero) { action(hero); });
}

bool HeroRepository::CanLevelUpExists() const
{
    bool exists = false;
    // The walk visits every hero, but once one qualifies the short circuit skips the remaining
    // price checks.
    _heroes.Heroes().ForEach([&](int, const HeroData& hero) { exists = exists || hero.CanLevelUp(); });
    return exists;
}

bool HeroRepository::LevelUp(int id)
{
    HeroData& hero = GetHero(id);
    // This check precedes the price lookup because the top level has no following row to buy.
    if (hero.Level() >= Meta::BaseRepository::GetMaxCharacterLevel()) {
        return false;
    }
    const auto& need = Meta::CharacterLevelRepository::Get(hero.Level() + 1);
    if (!hero.CanLevelUp(need)) {
        return false;
    }
    // Gold goes first, so observers notified by hero.LevelUp already see the reduced balance. Both
    // costs were checked above, so neither payment can fail halfway.
    UserDB::Currency().AddGold(-static_cast<std::int64_t>(need.NeedGold));
    hero.LevelUp(need);
    return true;
}

void HeroRepository::UnlockAtBattleLevel(int battleLevel)
{
    for (const int id : Meta::CharacterRepository::GetUnlockedAtBattleLevel(battleLevel)) {
        // Heroes already unlocked ignore the call, so reaching the same battle level again changes
        // nothing.
        GetHero(id).UnlockIt();
    }
}

void HeroRepository::AddGemstone(int id, int count)
{
    GetHero(id).AddGemstone(count);
}

void HeroRepository::AddGemstone(int count)
{
    ForEachHero([count](HeroData& hero) { hero.AddGemstone(count); });
}

void HeroRepository::SetLevel(int level)
{
    ForEachHero([level](HeroData& hero) { hero.SetLevel(level); });
}

void HeroRepository::SetLevel(int id, int level)
{
    GetHero(id).SetLevel(level);
}

} // namespace Save

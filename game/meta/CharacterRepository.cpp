/*
 * Answers questions about hero kinds from the running game's hero table, which is looked up on
 * every call, so no state is held here. Single-hero getters go through Get(), so an unknown id is
 * fatal, while the filtered lists scan the rows in sheet order through IdsWhere(). The level
 * scaling and string lookups of a hero row are implemented here too.
 */
#include "game/meta/CharacterRepository.h"

#include "game/meta/DesignData.h"
#include "game/meta/StringRepository.h"

#include <algorithm>
#include <limits>

namespace Meta {

namespace {

const Dictionary<CharacterMeta>& Heroes()
{
    return CurrentTable<CharacterMeta>();
}

// Collects the ids of the rows `keep` accepts. The default limit is the largest size_t, which in
// effect means no limit.
template <typename Keep>
std::vector<int> IdsWhere(Keep keep, std::size_t limit = std::numeric_limits<std::size_t>::max())
{
    std::vector<int> ids;
    for (const CharacterMeta& row : Heroes()) {
        // Checked before the row is tested, so the scan ends as soon as the list is full and a
        // limit of 0 gives an empty list.
        if (ids.size() == limit) {
            break;
        }
        if (keep(row)) {
            ids.push_back(row.Id);
        }
    }
    return ids;
}

} // namespace

const CharacterMeta& CharacterRepository::Get(int id)
{
    return Heroes().At(id);
}

int CharacterRepository::GetCount()
{
    return static_cast<int>(Heroes().Count());
}

std::vector<int> CharacterRepository::GetIds()
{
    return Heroes().Ids();
}

std::string CharacterRepository::GetName(int id)
{
    return Get(id).GetName();
}

std::string CharacterRepository::GetResource(int id)
{
    return Get(id).Resource;
}

std::string CharacterRepository::GetClass(int id)
{
    // EnumName returns a view, so it is copied into an owning string here.
    return std::string(EnumName(Get(id).Class));
}

int CharacterRepository::GetTier(int id)
{
    return Get(id).UnlockBattleLevelId;
}

std::vector<int> CharacterRepository::GetAtTier(int level)
{
    constexpr std::size_t deckSize = 5;
    return IdsWhere([level](const CharacterMeta& row) { return row.UnlockBattleLevelId == level; }, deckSize);
}

std::vector<int> CharacterRepository::GetUnlockedAtBattleLevel(int level)
{
    return IdsWhere([level](const CharacterMeta& row) { return row.UnlockBattleLevelId <= level; });
}

std::vector<int> CharacterRepository::GetNewUnlockedAtBattleLevel(int level)
{
    // Without this case level 1 would be compared with level 0, and heroes whose
    // UnlockBattleLevelId is 0 or less would be left out.
    if (level == 1) {
        return GetUnlockedAtBattleLevel(1);
    }
    // Both lists are cumulative, so their difference is what this level adds: for level 3, ids up
    // to 3 minus ids up to 2.
    const std::vector<int> before = GetUnlockedAtBattleLevel(level - 1);
    std::vector<int> fresh;
    for (int id : GetUnlockedAtBattleLevel(level)) {
        if (std::find(before.begin(), before.end(), id) == before.end()) {
            fresh.push_back(id);
        }
    }
    return fresh;
}

int CharacterMeta::GetAttackByLevel(int level) const
{
    // Growth starts after level 1: with Attack 10 and a step of 3, level 4 gives 10 + 3 * 3 = 19.
    return level == 0 ? 0 : Attack + (level - 1) * AttackIncreasePerLevel;
}

int CharacterMeta::GetHpByLevel(int level) const
{
    return level == 0 ? 0 : Hp + (level - 1) * HpIncreasePerLevel;
}

std::string CharacterMeta::GetName() const
{
    return StringRepository::Get(NameId);
}

std::string CharacterMeta::GetDescription() const
{
    return StringRepository::Get(DescriptionId);
}

} // namespace Meta

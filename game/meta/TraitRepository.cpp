/*
 * Looks up traits and sorts them into groups that share a StartLevel, and gives TraitMeta its
 * texts and amounts. The grouping is built from the trait table and cached with the design data.
 * It holds ids only, so callers that want rows go back through Get().
 */
#include "game/meta/TraitRepository.h"

#include "game/meta/DesignData.h"
#include "game/meta/StringRepository.h"

namespace Meta {

namespace {

const Dictionary<TraitMeta>& Traits()
{
    return CurrentTable<TraitMeta>();
}

const TraitRepository::LevelToId& Groups()
{
    return DesignData::Current().Cached<TraitRepository::LevelToId>();
}

} // namespace

// Walks the table once in sheet order. Start levels are also kept in a list because the map sorts
// its keys: rows starting at 5, 3, 5 give StartLevels 5, 3, while the map runs 3, 5.
TraitRepository::LevelToId::LevelToId(DesignData& data)
{
    for (const TraitMeta& row : data.Table<TraitMeta>()) {
        auto [group, isNew] = IdsByLevel.try_emplace(row.StartLevel);
        if (isNew) {
            StartLevels.push_back(row.StartLevel);
        }
        group->second.push_back(row.Id);
    }
}

const TraitMeta& TraitRepository::Get(int id)
{
    return Traits().At(id);
}

std::vector<const TraitMeta*> TraitRepository::GetAll()
{
    std::vector<const TraitMeta*> rows;
    for (const TraitMeta& row : Traits()) {
        rows.push_back(&row);
    }
    return rows;
}

std::vector<int> TraitRepository::GetIds()
{
    return Traits().Ids();
}

// Levels outside 1 to 3 give 0, so an unlearned trait adds nothing; use TraitMeta::GetCounts for
// an amount to display.
float TraitRepository::GetCountsAtLevel(int id, int level)
{
    const TraitMeta& row = Get(id);
    switch (level) {
    case 1:
        return row.Level1Counts;
    case 2:
        return row.Level2Counts;
    case 3:
        return row.Level3Counts;
    default:
        return 0;
    }
}

std::vector<const TraitMeta*> TraitRepository::GetInLevel(int level)
{
    std::vector<const TraitMeta*> rows;
    const auto& groups = Groups().IdsByLevel;
    // A level that opens no group is a normal question and gives an empty list.
    if (const auto group = groups.find(level); group != groups.end()) {
        for (int id : group->second) {
            rows.push_back(&Get(id));
        }
    }
    return rows;
}

std::vector<int> TraitRepository::GetExclusiveIds(int id)
{
    std::vector<int> others;
    // at() finds the group because the index was built from the same table that Get() reads. A
    // trait alone in its group gives an empty list.
    for (int other : Groups().IdsByLevel.at(Get(id).StartLevel)) {
        if (other != id) {
            others.push_back(other);
        }
    }
    return others;
}

std::vector<int> TraitRepository::GetStartLevels()
{
    return Groups().StartLevels;
}

float TraitMeta::GetCounts(int level) const
{
    // Level 0 shows the amount of level 1, so a trait not yet learned can still be described.
    if (level <= 1) {
        return Level1Counts;
    }
    return level == 2 ? Level2Counts : Level3Counts;
}

std::string TraitMeta::GetDescription(int level) const
{
    // The amount is passed as a float, so 10 appears as "10" and 1.5 as "1.5".
    return StringRepository::GetWithFormat(Description, GetCounts(level));
}

std::string TraitMeta::GetName() const
{
    return StringRepository::Get(Name);
}

std::string TraitMeta::GetTypeName() const
{
    return StringRepository::Get(TypeName);
}

bool TraitMeta::CanCrossSelection() const
{
    return CrossSelection.find('Y') != std::string::npos;
}

bool TraitMeta::CanCountCross(int countTraitLevel) const
{
    // This tests for the absence of N, not the presence of Y. A cell with neither letter therefore
    // passes here once the player has the counting trait, though CanCrossSelection() is false for
    // it.
    return CrossSelection.find('N') == std::string::npos && countTraitLevel > 0;
}

bool TraitMeta::IsPassive() const
{
    // The group that opens at account level 15 is marked passive in the sheet but is
    // chosen like the others.
    constexpr int choiceGroupStartLevel = 15;
    return Type == "Passive" && StartLevel != choiceGroupStartLevel;
}

} // namespace Meta

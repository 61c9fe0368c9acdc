/*
 * Finds battle levels by id and moves a level up or down to suit a score. The rows are expected to
 * have consecutive ids from 1, because GetLevel steps one id at a time and stops at the first id
 * without a row.
 */
#include "game/meta/BattleLevelRepository.h"

#include "game/meta/CharacterRepository.h"
#include "game/meta/DesignData.h"
#include "game/meta/StringRepository.h"

#include <algorithm>

namespace Meta {

namespace {

const Dictionary<BattleLevelMeta>& Levels()
{
    return CurrentTable<BattleLevelMeta>();
}

} // namespace

const BattleLevelMeta& BattleLevelRepository::Get(int level)
{
    return Levels().At(level);
}

int BattleLevelRepository::Clamp(int level)
{
    const auto& rows = Levels().Rows();
    const auto [lowest, highest] = std::minmax_element(
        rows.begin(), rows.end(), [](const BattleLevelMeta& a, const BattleLevelMeta& b) { return a.Id < b.Id; });
    return std::clamp(level, lowest->Id, highest->Id);
}

int BattleLevelRepository::GetKing(int level)
{
    return Get(level).King;
}

// The direction matters where ranges overlap. If level 2 covers 100 to 250 and level 3 covers 200
// to 400, a score of 230 stays at level 2 when rising from it and at level 3 when falling from it.
int BattleLevelRepository::GetLevel(int score, int curLevel, bool isAdd)
{
    const auto& levels = Levels();
    if (isAdd) {
        while (const BattleLevelMeta* row = levels.Find(curLevel)) {
            if (row->MaxScore >= score) {
                return curLevel;
            }
            ++curLevel;
        }
        // Walked past the last row: a score above every range is the last level.
        return curLevel - 1;
    }
    while (const BattleLevelMeta* row = levels.Find(curLevel)) {
        if (score >= row->MinScore) {
            break;
        }
        --curLevel;
    }
    // A score below every MinScore walks down to id 0, which has no row; the lower limit brings it
    // back to level 1.
    return std::max(curLevel, 1);
}

std::string BattleLevelMeta::GetTierName() const
{
    return GetTierNameOnly() + " " + std::to_string(Level);
}

std::string BattleLevelMeta::GetTierNameOnly() const
{
    return StringRepository::Get(Name);
}

// Compares list sizes, so it counts on the list for a level also holding the heroes of the levels
// below.
bool BattleLevelMeta::UnlockedHeroExists() const
{
    return CharacterRepository::GetUnlockedAtBattleLevel(Id).size()
        > CharacterRepository::GetUnlockedAtBattleLevel(Id - 1).size();
}

bool BattleLevelMeta::KingStatusIncreases() const
{
    return King > BattleLevelRepository::GetKing(Id - 1);
}

} // namespace Meta

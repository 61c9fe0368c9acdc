/*
 * Answers questions about account levels from the AccountLevel table and turns gathered experience
 * into levels. The ids are expected to run from 1 without gaps, since the level walk and
 * GetMaxLevel both depend on it.
 */
#include "game/meta/AccountLevelRepository.h"

#include "game/meta/DesignData.h"

namespace Meta {

namespace {

const Dictionary<AccountLevelMeta>& Levels()
{
    return CurrentTable<AccountLevelMeta>();
}

} // namespace

int AccountLevelRepository::GetNeedExp(int level)
{
    return Levels().At(level).NeedExp;
}

int AccountLevelRepository::GetMaxEnergy(int level)
{
    return Levels().At(level).MaxEnergy;
}

// Reads the row below as well, so level - 1 must be in the table.
bool AccountLevelRepository::IsEnergyIncrease(int level)
{
    return GetMaxEnergy(level) > GetMaxEnergy(level - 1);
}

bool AccountLevelRepository::IsMaxLevel(int level)
{
    return !Levels().Contains(level + 1);
}

// The row count equals the top level only while ids start at 1 and have no gaps.
int AccountLevelRepository::GetMaxLevel()
{
    return static_cast<int>(Levels().Count());
}

ExpAndLevel AccountLevelRepository::GetLevel(int exp, int curLevel)
{
    const auto& levels = Levels();
    // Turns the balance back into a total from level 1, which the loop below then spends again. If
    // levels 1 to 3 need 0, 100 and 150, then -30 at level 3 becomes 220 and settles as 120 at
    // level 2.
    if (exp <= 0) {
        for (int level = 1; level <= curLevel; ++level) {
            exp += levels.At(level).NeedExp;
        }
        curLevel = 1;
        if (exp <= 0) {
            return { 0, 1 };
        }
    }
    while (const AccountLevelMeta* next = levels.Find(curLevel + 1)) {
        if (exp < next->NeedExp) {
            break;
        }
        exp -= next->NeedExp;
        ++curLevel;
    }
    if (!levels.Contains(curLevel + 1)) {
        exp = 0; // experience past the top level is discarded
    }
    return { exp, curLevel };
}

} // namespace Meta

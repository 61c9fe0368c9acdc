/*
 * Reads single tuning constants from the Base table by id. Fractional ones come straight from
 * GetCount, while whole ones pass through GetCountAsInt and so share the rounding of
 * RoundHalfToEven. The current table is asked on each call and nothing is kept here, so new design
 * data takes effect at once.
 */
#include "game/meta/BaseRepository.h"

#include "engine/core/Random.h"
#include "game/meta/DesignData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Meta {

float BaseRepository::GetCount(int id)
{
    return CurrentTable<BaseMeta>().At(id).Counts;
}

int BaseRepository::RoundHalfToEven(double value)
{
    // modf cuts toward zero and gives the fraction the sign of the value, so -3.5 splits into -3
    // and -0.5. That is why halves are tested once for each sign.
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    const bool wholeIsEven = std::fmod(whole, 2.0) == 0.0;
    double rounded = 0;
    // An exact half stays on an even whole and otherwise moves away from zero: 2.5 gives 2, 3.5
    // gives 4 and -3.5 gives -4.
    if (fraction == 0.5) {
        rounded = wholeIsEven ? whole : whole + 1;
    } else if (fraction == -0.5) {
        rounded = wholeIsEven ? whole : whole - 1;
    } else {
        rounded = value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
    }
    // A constant beyond the 32-bit range is a design error; saturate rather than wrap.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // NaN has to be caught before the clamp, which would let it through, and converting NaN to int
    // is undefined. Infinities need no case of their own, as the clamp brings them to the int
    // limits.
    if (std::isnan(rounded)) {
        return 0;
    }
    return static_cast<int>(std::clamp(rounded, lowest, highest));
}

// Widening the float to double is exact, so a constant stored as a half still counts as a half.
int BaseRepository::GetCountAsInt(int id)
{
    return RoundHalfToEven(GetCount(id));
}

int BaseRepository::GetMaxCharacterLevel()
{
    return GetCountAsInt(MaxCharacterLevel);
}

// LossScore is stored as a positive amount and negated here: a stored 12 gives -12 on a loss.
int BaseRepository::GetScore(bool isWin)
{
    return isWin ? GetCountAsInt(WinScore) : -GetCountAsInt(LossScore);
}

int BaseRepository::GetWinExp()
{
    return GetCountAsInt(WinExp);
}

float BaseRepository::GetStarStat()
{
    return GetCount(StarStat);
}

int BaseRepository::GetGemPrice()
{
    return GetCountAsInt(GemPrice);
}

int BaseRepository::GetEnergyCoolTime()
{
    return GetCountAsInt(EnergyCoolTime);
}

float BaseRepository::GetAIMergePr()
{
    return GetCount(AIMergePr);
}

int BaseRepository::GetAILevelUpCount()
{
    return GetCountAsInt(AILevelUpCount);
}

int BaseRepository::GetAILevelDownCount()
{
    return GetCountAsInt(AILevelDownCount);
}

int BaseRepository::GetSpellCoolTime()
{
    return GetCountAsInt(SpellCoolTime);
}

int BaseRepository::GetPointResetGold()
{
    return GetCountAsInt(PointResetGold);
}

int BaseRepository::GetShopCoolTime()
{
    return GetCountAsInt(ShopCoolTime);
}

int BaseRepository::GetShopResetGold()
{
    return GetCountAsInt(ShopResetGold);
}

float BaseRepository::GetKingInvincibleHp()
{
    return GetCount(KingInvincibleHp);
}

float BaseRepository::GetKingInvincibleTime()
{
    return GetCount(KingInvincibleTime);
}

// The two bounds are separate constants with ids far apart, 30 for the low and 19 for the high.
// Each is rounded before the draw, so the result is a whole number.
int BaseRepository::GetRandomNumberOfFriendToExecuteSpell()
{
    const int low = GetCountAsInt(SpellFriendCountLow);
    const int high = GetCountAsInt(SpellFriendCountHigh);
    return DesignData::Current().GetRandom().Range(low, high);
}

int BaseRepository::GetLevelUpEnergyReward()
{
    return GetCountAsInt(LevelUpEnergyReward);
}

int BaseRepository::GetMaxRecordCount()
{
    return GetCountAsInt(MaxRecordCount);
}

int BaseRepository::GetFeverModeTime()
{
    return GetCountAsInt(FeverModeTime);
}

int BaseRepository::GetGameOverTime()
{
    return GetCountAsInt(GameOverTime);
}

float BaseRepository::GetFeverModeDamageBuff()
{
    return GetCount(FeverModeDamageBuff);
}

// Unlike GetScore, a loss returns its constant with the sign it has in the table.
int BaseRepository::GetPassPoint(bool isWin)
{
    return GetCountAsInt(isWin ? WinPassPoint : LossPassPoint);
}

float BaseRepository::GetMinSummonDelay()
{
    return GetCount(MinSummonDelay);
}

float BaseRepository::GetMaxSummonDelay()
{
    return GetCount(MaxSummonDelay);
}

int BaseRepository::GetMaxPiggyBank()
{
    return GetCountAsInt(MaxPiggyBank);
}

int BaseRepository::GetPiggyBankGiveTimes()
{
    return GetCountAsInt(PiggyBankGiveTimes);
}

int BaseRepository::GetNotificationHours()
{
    return GetCountAsInt(NotificationHours);
}

// The constant counts minutes and is rounded to a whole number of them first.
std::chrono::minutes BaseRepository::GetBattlePassDuration()
{
    return std::chrono::minutes(GetCountAsInt(BattlePassDuration));
}

} // namespace Meta

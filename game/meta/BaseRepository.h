#pragma once

#include "game/meta/BaseMeta.h"

#include <chrono>

namespace Meta {

// The single tuning numbers of the Base table, one accessor each, so no caller uses
// a raw id. Integers are the constants rounded half to even.
class BaseRepository {
public:
    static float GetCount(int id);

    static int GetMaxCharacterLevel();
    // The base score change of a finished match: positive on a win, negative on a loss.
    static int GetScore(bool isWin);
    static int GetWinExp();
    static float GetStarStat();
    static int GetGemPrice();
    static int GetEnergyCoolTime();
    static float GetAIMergePr();
    static int GetAILevelUpCount();
    static int GetAILevelDownCount();
    static int GetSpellCoolTime();
    static int GetPointResetGold();
    static int GetShopCoolTime();
    static int GetShopResetGold();
    static float GetKingInvincibleHp();
    static float GetKingInvincibleTime();
    // Drawn anew on every call.
    static int GetRandomNumberOfFriendToExecuteSpell();
    static int GetLevelUpEnergyReward();
    static int GetMaxRecordCount();
    static int GetFeverModeTime();
    static int GetGameOverTime();
    static float GetFeverModeDamageBuff();
    static int GetPassPoint(bool isWin);
    static float GetMinSummonDelay();
    static float GetMaxSummonDelay();
    static int GetMaxPiggyBank();
    static int GetPiggyBankGiveTimes();
    static int GetNotificationHours();
    static std::chrono::minutes GetBattlePassDuration();

    // Nearest whole number, exact halves to the even neighbour (2.5 -> 2, -3.5 -> -4).
    static int RoundHalfToEven(double value);

private:
    static int GetCountAsInt(int id);
};

} // namespace Meta

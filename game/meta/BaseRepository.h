#pragma once

#include "game/meta/BaseMeta.h"

#include <array>
#include <chrono>

namespace Meta {

// The single tuning numbers of the Base table, one accessor each, so no caller uses
// a raw id. Integers are the constants rounded half to even.
class BaseRepository {
public:
    // The ids of the constants that the accessors read.
    enum Constant : int {
        MaxCharacterLevel = 2,
        WinScore = 3,
        LossScore = 4,
        WinExp = 5,
        StarStat = 6,
        GemPrice = 7,
        EnergyCoolTime = 8,
        AIMergePr = 10,
        AILevelUpCount = 11,
        AILevelDownCount = 12,
        SpellCoolTime = 13,
        PointResetGold = 14,
        ShopCoolTime = 15,
        ShopResetGold = 16,
        KingInvincibleHp = 17,
        KingInvincibleTime = 18,
        SpellFriendCountHigh = 19,
        LevelUpEnergyReward = 20,
        MaxRecordCount = 21,
        FeverModeTime = 22,
        GameOverTime = 23,
        FeverModeDamageBuff = 24,
        LossPassPoint = 25,
        WinPassPoint = 26,
        MinSummonDelay = 28,
        MaxSummonDelay = 29,
        SpellFriendCountLow = 30,
        MaxPiggyBank = 31,
        PiggyBankGiveTimes = 32,
        NotificationHours = 33,
        BattlePassDuration = 34,
    };
    // Every id above: ids 1, 9 and 27 are not read, so a table may leave them out.
    static constexpr std::array ReadConstants { MaxCharacterLevel, WinScore, LossScore, WinExp, StarStat, GemPrice,
        EnergyCoolTime, AIMergePr, AILevelUpCount, AILevelDownCount, SpellCoolTime, PointResetGold, ShopCoolTime,
        ShopResetGold, KingInvincibleHp, KingInvincibleTime, SpellFriendCountHigh, LevelUpEnergyReward, MaxRecordCount,
        FeverModeTime, GameOverTime, FeverModeDamageBuff, LossPassPoint, WinPassPoint, MinSummonDelay, MaxSummonDelay,
        SpellFriendCountLow, MaxPiggyBank, PiggyBankGiveTimes, NotificationHours, BattlePassDuration };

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

#pragma once

// Analytics event names. Some are prefixes completed with a number or a name.
namespace Values::EventName {

inline constexpr const char* firstBattleWin = "firstBattle_win";
inline constexpr const char* firstBattleLose = "firstBattle_lose";
inline constexpr const char* BattleClear = "battleClear_"; // + finished matches, 1..10
inline constexpr const char* level = "level"; // + new account level
inline constexpr const char* BattleLevel = "battleLevel"; // + new best battle level
inline constexpr const char* RewardAdAtResult = "rewardAd_result";
inline constexpr const char* RewardAdForGold = "rewardAd_gold";
inline constexpr const char* RewardAdForEnergy = "rewardAd_energy";
inline constexpr const char* UseHero = "use_"; // + the hero's Resource name
inline constexpr const char* Purchase = "purchase_info";

// Parameter names of the Purchase event.
inline constexpr const char* productIdParameter = "product_id";
inline constexpr const char* numberOfPurchasesParameter = "number_of_purchases";
inline constexpr const char* playTimeParameter = "play_time";
inline constexpr const char* loginDaysParameter = "login_days";

} // namespace Values::EventName

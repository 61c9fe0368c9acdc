#pragma once

// Products of the InAppProduct table that the code treats specially.
namespace Values::ProductId {

inline constexpr int dailySpecialGold = 7;
inline constexpr int piggyBankId = 9;
inline constexpr int battlePassId = 10; // the premium track of the battle pass
inline constexpr int goldAdId = 11;
inline constexpr int energyAdId = 12;

} // namespace Values::ProductId

#pragma once

#include "game/save/IntMap.h"
#include "game/save/SaveJson.h"
#include "game/save/ShopData.h"
#include "game/save/Subject.h"
#include "game/values/DateTime.h"

#include <cstdint>

namespace Services {
class IClock;
} // namespace Services

namespace Save {

class RangeFix;

// Gold, energy with its recharge clock, the last login, and the gemstone shop.
class CurrencyData : public Subject {
public:
    void Init();

    std::int64_t Gold() const { return _gold; }
    int Energy() const { return _energy; }
    const Values::DateTime& LastLoginDate() const { return _lastLoginDate; }
    const Values::DateTime& LastEnergyGetTime() const { return _lastEnergyGetTime; }
    int EnergyBonusSeconds() const { return _energyBonusSeconds; }
    const Values::DateTime& LastShopRefreshTime() const { return _lastShopRefreshTime; }
    const IntMap<ShopData>& Shop() const { return _shop; }

    // The clock is not saved; the loader sets it after every load.
    void SetTimeAPI(const Services::IClock& timeAPI) { _timeAPI = &timeAPI; }
    const Services::IClock& TimeAPI() const;

    void AddGold(std::int64_t add);
    // Natural: a recharge grant or a spend; otherwise a reward, which may pass the cap.
    void AddEnergy(int add, bool isNatural);
    void SetLoginDate();
    // Carries the served part of an interval over after the offline refill.
    void SetLastEnergyGetTime(const Values::DateTime& time) { _lastEnergyGetTime = time; }
    // Re-announces the energy.
    void Notify();

    // --- Gemstone shop (rules and source: CurrencyDataShop.cpp) ---
    // Full refresh (new offers in every slot, the refresh time is now) or, with
    // `isAdd`, slots added for the account level; `isInitial` stocks a new player.
    void RefreshShop(bool isAdd, bool isInitial);
    // Buys an offer that is not bought yet and that the gold covers; else nothing.
    void BuyStuff(int shopId);
    // --- end of the gemstone shop ---

    void ToJson(Json& out) const;
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    std::int64_t _gold = 0;
    int _energy = 0;
    Values::DateTime _lastLoginDate;
    Values::DateTime _lastEnergyGetTime;
    int _energyBonusSeconds = 0;
    Values::DateTime _lastShopRefreshTime;
    IntMap<ShopData> _shop;
    const Services::IClock* _timeAPI = nullptr; // not saved
};

} // namespace Save

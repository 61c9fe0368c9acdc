#pragma once

#include "game/meta/Enums.h"
#include "game/save/CurrencyData.h"

namespace Services {
class IClock;
} // namespace Services

namespace Save {

class CurrencyRepository {
public:
    CurrencyRepository(CurrencyData& currency, const Services::IClock& timeAPI)
        : _currency(currency)
        , _timeAPI(timeAPI)
    {
    }

    CurrencyData& Get() { return _currency; }
    std::int64_t GetGold() const { return _currency.Gold(); }
    int GetEnergy() const { return _currency.Energy(); }
    void AddGold(std::int64_t add) { _currency.AddGold(add); }
    void AddEnergy(int add, bool isNatural) { _currency.AddEnergy(add, isNatural); }

    // The one way every reward is granted; `optionValue` is the hero of gemstones.
    void GetReward(Meta::RewardType type, int count, int optionValue);
    // Grants the energy recharged while the app was closed or paused.
    void GetOfflineEnergy();
    // True when today is a new login day (its reward, if any, already granted).
    bool CheckDailyLogin();

    // --- Gemstone shop (CurrencyDataShop.cpp) ---
    // A full refresh; paid with gold when `useGold`, and then refused (false) while the
    // gold is short of the price.
    bool RefreshShop(bool useGold);
    void RefreshShopWhenLevelUp();
    void CheckOfflineShopRefresh();
    long long GetShopRefreshSeconds(const Values::DateTime& now) const;
    bool CanBuyAnyInShop() const;
    void BuyStuff(int shopId);
    // --- end of the gemstone shop ---

private:
    CurrencyData& _currency;
    const Services::IClock& _timeAPI;
};

} // namespace Save

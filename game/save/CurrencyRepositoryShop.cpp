/*
 * Shop refreshes, purchases and affordability checks are passed to the currency record, with the
 * clock and the price table added where a decision needs them. Free and paid refreshes end in the
 * same record call, while a level-up sets its first flag instead.
 */
#include "game/meta/BaseRepository.h"
#include "game/save/CurrencyRepository.h"
#include "game/services/IClock.h"

#include <cmath>

namespace Save {

bool CurrencyRepository::RefreshShop(bool useGold)
{
    if (useGold) {
        const int price = Meta::BaseRepository::GetShopResetGold();
        // A paid refresh never comes free: short of the price it is refused.
        if (_currency.Gold() < price) {
            return false;
        }
        // The balance was checked first, so this subtraction cannot take the gold below zero.
        _currency.AddGold(-price);
    }
    _currency.RefreshShop(false, false);
    return true;
}

void CurrencyRepository::RefreshShopWhenLevelUp()
{
    _currency.RefreshShop(true, false);
}

void CurrencyRepository::CheckOfflineShopRefresh()
{
    const double elapsed = Values::Seconds(_timeAPI.GetNow() - _currency.LastShopRefreshTime());
    if (elapsed >= Meta::BaseRepository::GetShopCoolTime()) {
        _currency.RefreshShop(false, false);
    }
}

long long CurrencyRepository::GetShopRefreshSeconds(const Values::DateTime& now) const
{
    const double elapsed = Values::Seconds(now - _currency.LastShopRefreshTime());
    // Rounding elapsed time up makes the countdown drop early: 3600 less 10.2 elapsed seconds
    // gives 3589. An overdue refresh gives zero or less.
    return Meta::BaseRepository::GetShopCoolTime() - static_cast<long long>(std::ceil(elapsed));
}

bool CurrencyRepository::CanBuyAnyInShop() const
{
    bool any = false;
    _currency.Shop().ForEach(
        [&](int, const ShopData& offer) { any = any || (!offer.IsPurchased() && offer.Price() <= _currency.Gold()); });
    return any;
}

void CurrencyRepository::BuyStuff(int shopId)
{
    _currency.BuyStuff(shopId);
}

} // namespace Save

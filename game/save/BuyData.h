#pragma once

#include "game/meta/Enums.h"
#include "game/save/IntMap.h"
#include "game/save/SaveJson.h"
#include "game/save/Subject.h"

#include <vector>

namespace Save {

class RangeFix;

// Acquired products, advert grants of the day, the battle pass and the piggy bank.
class BuyData : public Subject {
public:
    void Init();

    const std::vector<int>& DailyBuy() const { return _dailyBuy; }
    const std::vector<int>& PassBuy() const { return _passBuy; }
    const std::vector<int>& OnceBuy() const { return _onceBuy; }
    const IntMap<int>& AdReward() const { return _adReward; }
    int PassPoint() const { return _passPoint; }
    int PassSeason() const { return _passSeason; }
    int PiggyGold() const { return _piggyGold; }
    const std::vector<int>& PremiumPassRewarded() const { return _premiumPassRewarded; }
    const std::vector<int>& FreePassRewarded() const { return _freePassRewarded; }

    // The limit of the product's type; pass products also end with their season.
    bool CanBuy(int id, bool isPassSeasonOver) const;
    // The string-table id of the refusal; -1 for a product without a limit.
    int CannotBuyReason(int id) const;
    bool HaveProduct(Meta::ProductType type, int productId) const;
    // Books an acquired product against its limit and tells ShopProductBuy.
    void Buy(Meta::ProductType type, int id);
    // A new calendar day: the daily products and advert counts start again.
    void DayChanged();
    // Fills the piggy bank up to its capacity; nothing once its product is owned.
    void AddPiggyGold(int gold);
    bool IsPiggyFull() const;

    void AddPassPoint(int add);
    // A new season: its products, points and claims start empty.
    void SetPassSeason(int season);
    bool IsPassRewarded(bool isPremium, int id) const;
    void AddPassRewarded(bool isPremium, int id);

    void ToJson(Json& out) const;
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    std::vector<int> _dailyBuy;
    std::vector<int> _passBuy;
    std::vector<int> _onceBuy;
    IntMap<int> _adReward;
    int _passPoint = 0;
    int _passSeason = 0;
    int _piggyGold = 0;
    std::vector<int> _premiumPassRewarded;
    std::vector<int> _freePassRewarded;
};

} // namespace Save

#pragma once

#include "game/save/IntMap.h"
#include "game/save/SaveJson.h"
#include "game/save/Subject.h"

#include "game/meta/Enums.h"

#include <vector>

namespace Save {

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

    bool CanBuy(int id) const;
    int CannotBuyReason(int id) const;
    bool HaveProduct(Meta::ProductType type, int productId) const;
    void Buy(Meta::ProductType type, int id);
    void DayChanged();
    void AddPiggyGold(int gold);
    bool IsPiggyFull() const;

    void AddPassPoint(int add);
    void SetPassSeason(int season);
    void AddPassRewarded(bool isPremium, int id);

    void ToJson(Json& out) const;
    void FromJson(const Json& in);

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

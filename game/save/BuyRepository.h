#pragma once

#include "game/save/BuyData.h"

#include <chrono>

namespace Meta {
struct InAppProductMeta;
struct PassMeta;
} // namespace Meta

namespace Save {

class IClock;

class BuyRepository {
public:
    BuyRepository(BuyData& buy, const IClock& timeAPI) : _buy(buy), _timeAPI(timeAPI) {}

    BuyData& Get() { return _buy; }
    bool CanBuy(int id) const;
    int CannotBuyReason(int id) const;
    bool HaveProduct(Meta::ProductType type, int productId) const;
    const Meta::InAppProductMeta& BuyItem(int id);
    void DayChanged();
    void AddPiggyGold(int gold);
    int GetPiggyGold() const;
    bool IsPiggyFull() const;

    // Battle pass.
    const Meta::PassMeta& GetCurStep() const;
    bool IsAllPassComplete() const;
    bool IsPassComplete(int id) const;
    int GetCurPassSeason() const;
    DateTime GetPassEndDate() const;
    void CheckPassSeason();
    int GetMyPassSeason() const;
    void AddPassPoint(bool isWin);
    int GetPassPoint() const;
    int GetReasonOfWhyCanNotGetPassReward(bool isPremium, int id) const;
    const Meta::PassMeta& GetPassReward(bool isPremium, int id);
    bool HavePassReward() const;
    bool HaveAnyPassReward() const;

private:
    BuyData& _buy;
    const IClock& _timeAPI;
};

} // namespace Save

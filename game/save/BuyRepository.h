#pragma once

#include "game/save/BuyData.h"

#include <functional>

namespace Meta {
struct InAppProductMeta;
struct PassMeta;
} // namespace Meta

namespace Services {
class IClock;
} // namespace Services

namespace Save {

class BuyRepository {
public:
    BuyRepository(BuyData& buy, const Services::IClock& timeAPI)
        : _buy(buy)
        , _timeAPI(timeAPI)
    {
    }

    BuyData& Get() { return _buy; }
    bool CanBuy(int id) const;
    int CannotBuyReason(int id) const;
    bool HaveProduct(Meta::ProductType type, int productId) const;
    // Grants the product's reward and books it; a product id without a row is fatal.
    // The caller has checked CanBuy (adverts grant through here as well).
    const Meta::InAppProductMeta& BuyItem(int id);
    // The shop's grant of a product other than an advert: BuyItem, the saving message,
    // then an immediate save that runs `afterSave` once written. Null (nothing granted)
    // when the product cannot be acquired now.
    const Meta::InAppProductMeta* GrantProduct(int id, std::function<void()> afterSave);
    void DayChanged();
    void AddPiggyGold(int gold);
    int GetPiggyGold() const;
    bool IsPiggyFull() const;

    // Battle pass. The step being worked on: the first one not yet reached, or the last.
    const Meta::PassMeta& GetCurStep() const;
    // Past the last step.
    bool IsAllPassComplete() const;
    bool IsPassComplete(int id) const;
    // The season running now, and the end of the season the player data belongs to.
    int GetCurPassSeason() const;
    Values::DateTime GetPassEndDate() const;
    // Starts the running season when the data belongs to another; true when it did.
    bool CheckPassSeason();
    int GetMyPassSeason() const;
    // A recorded match result; false (nothing added) once the data's season has ended.
    bool AddPassPoint(bool isWin);
    int GetPassPoint() const;
    bool HavePremiumPass() const;
    // 0 premium without the premium pass, 1 not reached, 2 already claimed, -1 claimable.
    int GetReasonOfWhyCanNotGetPassReward(bool isPremium, int id) const;
    // Grants a claimable reward and books the claim; null (nothing granted) otherwise.
    const Meta::PassMeta* GetPassReward(bool isPremium, int id);
    // An unclaimed reward below the current step (the lobby mark).
    bool HavePassReward() const;
    // A claimable reward up to the current step (the lobby summary).
    bool HaveAnyPassReward() const;

    // What the pass popup and the lobby summary show of the current step.
    struct PassProgress {
        int Step = 1;
        bool AllComplete = false;
        int Points = 0; // the points shown: the step's need once all is complete
        int NeedPoints = 0;
        int PreviousNeed = 0; // 0 for step 1
        double Fill = 0; // the slider, 0..1
    };
    PassProgress GetPassProgress() const;

private:
    BuyData& _buy;
    const Services::IClock& _timeAPI;
};

} // namespace Save

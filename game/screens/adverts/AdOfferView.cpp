/*
 * Shows or hides a lobby advert offer by what the player may still buy. Start attaches to the save
 * data while the product can be bought, later notifications lead back to Check, and Check ends the
 * watching for good once the product cannot be bought.
 */
#include "game/screens/adverts/AdOfferView.h"

#include "engine/core/GameObject.h"
#include "game/save/BuyRepository.h"
#include "game/save/CurrencyRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/values/ProductId.h"

namespace Screens {

void AdOfferView::Start()
{
    // Without a loaded save there is nothing to ask or observe, so the view stays as its template
    // made it.
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    auto& save = Save::SaveRepository::Instance().GetSaveData();
    if (Save::UserDB::Buy().CanBuy(Product())) {
        save.GetBuy().Attach(*this);
        if (WatchesEnergy()) {
            save.GetCurrency().Attach(*this);
        }
        _observing = true;
    }
    Check();
}

void AdOfferView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::ShopProductBuy || type == Save::ObserverType::Energy) {
        Check();
    }
}

void AdOfferView::Check()
{
    // Once spent, the offer stays hidden, even if the product could be bought again.
    if (_spent) {
        return;
    }
    if (!Save::UserDB::Buy().CanBuy(Product())) {
        _spent = true;
        StopObserving();
        SetOn(false);
        return;
    }
    SetOn(Fits());
}

void AdOfferView::StopObserving()
{
    if (!_observing || !Save::UserDB::IsLoaded()) {
        _observing = false;
        return;
    }
    auto& save = Save::SaveRepository::Instance().GetSaveData();
    save.GetBuy().Detach(*this);
    // WatchesEnergy must answer as it did in Start, so that each Attach gets its Detach.
    if (WatchesEnergy()) {
        save.GetCurrency().Detach(*this);
    }
    _observing = false;
}

void AdOfferView::OnDestroy()
{
    StopObserving();
}

int GoldAdView::Product() const
{
    return Values::ProductId::goldAdId;
}

int EnergyAdView::Product() const
{
    return Values::ProductId::energyAdId;
}

bool EnergyAdView::Fits() const
{
    // Energy 1 shows the offer, 2 already hides it.
    return Save::UserDB::Currency().GetEnergy() < BelowEnergy;
}

} // namespace Screens

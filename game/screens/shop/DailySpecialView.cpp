/*
 * Shows or hides the "Offer" child according to the purchase record and the account level.
 * Enabling starts the watch on both and draws once; after that, matching save notifications redraw
 * until disabling or destruction clears the watch.
 */
#include "game/screens/shop/DailySpecialView.h"

#include "engine/core/GameObject.h"
#include "game/save/UserDB.h"
#include "game/values/ProductId.h"

namespace Screens {

bool DailySpecialView::IsOffered()
{
    return !Save::UserDB::Buy().HaveProduct(Meta::ProductType::OnceADay, Values::ProductId::dailySpecialGold)
        && Save::UserDB::Level().GetLevel() >= FromAccountLevel;
}

void DailySpecialView::WhenEnabled()
{
    // Before the save is loaded nothing is watched or drawn, so the offer keeps its present state
    // until the next enable.
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Buy().Get());
        _watch.Watch(Save::UserDB::Level().Get());
        Redraw();
    }
}

void DailySpecialView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void DailySpecialView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::ShopProductBuy || type == Save::ObserverType::AccountLevel) {
        Redraw();
    }
}

// The offer's own object hides; the view stays attached so it comes back the next day.
void DailySpecialView::Redraw()
{
    if (Engine::GameObject* offer = GetGameObject().Find("Offer")) {
        offer->SetActive(IsOffered());
    }
}

} // namespace Screens

/*
 * Keeps the piggy bank's buy button in step with whether the save data allows the purchase, and on
 * a press either shows why it is refused or closes the popup around it and grants the product.
 * Enabling it starts the watch and draws once, notifications redraw it, and disabling it ends the
 * watch.
 */
#include "game/screens/piggy/PiggyBankBuyButton.h"

#include "engine/core/GameObject.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/shop/ProductGrant.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/values/ProductId.h"

namespace Screens {

void PiggyBankBuyButton::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Buy().Get());
        Redraw();
    }
}

void PiggyBankBuyButton::WhenDisabled()
{
    ColorChangedButtonSetter::WhenDisabled();
    _watch.Clear();
}

void PiggyBankBuyButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Piggy || type == Save::ObserverType::ShopProductBuy) {
        Redraw();
    }
}

void PiggyBankBuyButton::Redraw()
{
    SetButtonEnable(Save::UserDB::Buy().CanBuy(Values::ProductId::piggyBankId));
}

void PiggyBankBuyButton::OnButtonClicked()
{
    const int id = Values::ProductId::piggyBankId;
    // Presses are handled here even while the button is marked disabled, so this test is what
    // keeps a refused purchase from reaching the grant.
    if (!IsEnable) {
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(Save::UserDB::Buy().CannotBuyReason(id)));
        return;
    }
    // Outside a popup there is nothing to close, and the grant goes ahead all the same.
    if (auto* popup = GetGameObject().GetComponentInParent<UI::BasePopup>()) {
        popup->Close();
    }
    GrantProduct(GetWorld(), id);
}

} // namespace Screens

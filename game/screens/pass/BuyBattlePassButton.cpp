/*
 * Offers the battle pass product and keeps the button's state in line with the buy records. The
 * watch runs from enable to disable, and a ShopProductBuy report asks CanBuy again.
 */
#include "game/screens/pass/BuyBattlePassButton.h"

#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/shop/ProductGrant.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/values/ProductId.h"

namespace Screens {

void BuyBattlePassButton::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Buy().Get());
        Redraw();
    }
}

void BuyBattlePassButton::WhenDisabled()
{
    ColorChangedButtonSetter::WhenDisabled();
    _watch.Clear();
}

void BuyBattlePassButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::ShopProductBuy) {
        Redraw();
    }
}

void BuyBattlePassButton::Redraw()
{
    SetButtonEnable(Save::UserDB::Buy().CanBuy(Values::ProductId::battlePassId));
}

void BuyBattlePassButton::OnButtonClicked()
{
    const int id = Values::ProductId::battlePassId;
    // A click is handled in the disabled state too: it opens a message with the reason the records
    // give, and nothing is granted.
    if (!IsEnable) {
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(Save::UserDB::Buy().CannotBuyReason(id)));
        return;
    }
    GrantProduct(GetWorld(), id);
}

} // namespace Screens

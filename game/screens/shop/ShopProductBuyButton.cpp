/*
 * Keeps a buy button in step with the purchase state of one product and routes its press. Set
 * stores the id, watches the purchase data and redraws; enabling repeats this, because disabling
 * drops the watch. A press ends in an error message, the advert popup, the piggy bank popup or a
 * direct grant.
 */
#include "game/screens/shop/ShopProductBuyButton.h"

#include "engine/core/World.h"
#include "game/meta/InAppProductMeta.h"
#include "game/meta/InAppProductRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/shop/ProductGrant.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/PopupHaveOpener.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/ProductId.h"

namespace Screens {

void ShopProductBuyButton::Set(int productId)
{
    _productId = productId;
    // Set runs again on each enable and whenever the button gets another product, so the old watch
    // is dropped before a new one is added.
    _watch.Clear();
    _watch.Watch(Save::UserDB::Buy().Get());
    Redraw();
}

void ShopProductBuyButton::WhenEnabled()
{
    // The id is -1 until Set has been called, so an earlier enable does nothing.
    if (_productId >= 0 && Save::UserDB::IsLoaded()) {
        Set(_productId);
    }
}

void ShopProductBuyButton::WhenDisabled()
{
    ColorChangedButtonSetter::WhenDisabled();
    _watch.Clear();
}

void ShopProductBuyButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::ShopProductBuy || type == Save::ObserverType::Piggy) {
        Redraw();
    }
}

void ShopProductBuyButton::Redraw()
{
    SetButtonEnable(Save::UserDB::Buy().CanBuy(_productId));
}

void ShopProductBuyButton::OnButtonClicked()
{
    if (_productId < 0) {
        return;
    }
    Engine::World& world = GetWorld();
    if (!IsEnable) {
        // The reason serves as a text id; zero or less means there is no message, and the press is
        // ignored silently.
        const int reason = Save::UserDB::Buy().CannotBuyReason(_productId);
        if (reason > 0) {
            UI::MessageOpener::OpenError(world, Meta::StringRepository::Get(reason));
        }
        return;
    }
    UI::PopupPool& pool = UI::PopupPool::Instance(world);
    if (Meta::InAppProductRepository::Get(_productId).ProductType == Meta::ProductType::Ad) {
        auto* offer = pool.GetPopup<UI::PopupHaveOpener>(UI::PopupType::AdReward);
        // The popup is given its product before it is switched on, so it opens with the right one.
        offer->SetOptions(_productId);
        offer->SetOn(true);
        return;
    }
    if (_productId == Values::ProductId::piggyBankId) {
        pool.GetPopup(UI::PopupType::PiggyBank)->SetOn(true);
        return;
    }
    GrantProduct(world, _productId);
}

} // namespace Screens

/*
 * Plays a rewarded advert and grants its product. While enabled, the button observes the purchase
 * data and follows whether the product can be bought. A click closes the surrounding popup and
 * asks the advert service to play; its callback leads after a short delay to GrantReward, which
 * checks again, books the purchase and shows the reward.
 */
#include "game/screens/adverts/ShowAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/meta/InAppProductRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/BuyRepository.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/adverts/IProductRewardPopup.h"
#include "game/services/adverts/RewardedAdAPI.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/PopupHaveOpener.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"
#include "game/values/ProductId.h"

namespace Screens {

namespace {

constexpr double RewardDelaySeconds = 0.5;

} // namespace

void ShowAdButton::Set(int productId)
{
    _productId = productId;
    Refresh();
}

void ShowAdButton::Refresh()
{
    if (_productId == 0 || !Save::UserDB::IsLoaded()) {
        return;
    }
    const bool canBuy = Save::UserDB::Buy().CanBuy(_productId);
    SetButtonEnable(canBuy, !canBuy);
}

void ShowAdButton::WhenEnabled()
{
    // Made before a player is loaded (a template check), it shows nothing.
    if (!_observing && Save::UserDB::IsLoaded()) {
        Save::SaveRepository::Instance().GetSaveData().GetBuy().Attach(*this);
        _observing = true;
    }
    Refresh();
    ColorChangedButtonSetter::WhenEnabled();
}

void ShowAdButton::WhenDisabled()
{
    if (_observing && Save::UserDB::IsLoaded()) {
        Save::SaveRepository::Instance().GetSaveData().GetBuy().Detach(*this);
    }
    // Cleared even when no save is loaded, so the next enable attaches to the data loaded then.
    _observing = false;
    ColorChangedButtonSetter::WhenDisabled();
}

void ShowAdButton::OnDestroy()
{
    // Ends the observing if the button is destroyed while enabled. After an earlier disable the
    // flag is already false and nothing is detached twice.
    WhenDisabled();
}

void ShowAdButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::ShopProductBuy) {
        Refresh();
    }
}

void ShowAdButton::OnButtonClicked()
{
    if (_productId == 0 || !Save::UserDB::IsLoaded()) {
        return;
    }
    // A click still arrives when the product cannot be bought, and is answered with the reason.
    if (!IsEnable) {
        UI::MessageOpener::OpenError(
            GetWorld(), Meta::StringRepository::Get(Save::UserDB::Buy().CannotBuyReason(_productId)));
        return;
    }
    if (auto* popup = GetGameObject().GetComponentInParent<UI::PopupHaveOpener>()) {
        popup->Close();
    }
    // The advert may come back after this button is gone: the action holds a reference
    // that knows, never the button itself.
    auto* adverts = Services::RewardedAdAPI::Instance();
    if (adverts == nullptr) {
        return;
    }
    Engine::Ref<ShowAdButton> self = this;
    adverts->ShowAd([self] {
        if (ShowAdButton* button = self.Get()) {
            // The button goes in as a parameter and not as a capture, since the coroutine outlives
            // the lambda that starts it.
            button->StartRoutine([](ShowAdButton& me) -> Engine::Routine {
                co_await me.Wait(RewardDelaySeconds);
                me.GrantReward();
            }(*button));
        }
    });
}

void ShowAdButton::GrantReward()
{
    auto& buy = Save::UserDB::Buy();
    // The day may have turned, or another screen used the last advert, while it played.
    if (!buy.CanBuy(_productId)) {
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(buy.CannotBuyReason(_productId)));
        return;
    }
    if (auto* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::Buy);
    }
    // Booked before the popup opens, so the player has the reward even if no popup can show it.
    buy.BuyItem(_productId);
    Save::PlayerState::Current().GetAnalytics().SendEvent(
        _productId == Values::ProductId::goldAdId ? "rewardAd_gold" : "rewardAd_energy", {});
    // The pool is asked for a popup by type, and the cast finds the reward interface without this
    // code knowing the popup's class. A null result only skips the display.
    if (auto* reward = dynamic_cast<IProductRewardPopup*>(
            UI::PopupPool::Instance(GetWorld()).GetPopup(UI::PopupType::ShopGetReward))) {
        reward->Set(Meta::InAppProductRepository::Get(_productId));
    }
}

} // namespace Screens

/*
 * Shows the reward of one advert product and passes the product on to the advert button.
 * SetOptions stores the id and refreshes the view, and enabling the popup draws it again from the
 * stored id.
 */
#include "game/screens/adverts/AdRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/InAppProductRepository.h"
#include "game/screens/adverts/ShowAdButton.h"
#include "game/ui/pools/SpritePool.h"

namespace Screens {

void AdRewardPopup::Awake()
{
    if (auto* button = GetGameObject().Find("ButtonAd")) {
        _button = button->GetComponent<ShowAdButton>();
    }
    PopupPossiblyHaveOpener::Awake();
}

void AdRewardPopup::SetOptions(int productId)
{
    _productId = productId;
    // The button is known only after Awake has found it. Without one, the product is still stored
    // and its reward shown.
    if (auto* button = _button.Get()) {
        button->Set(productId);
    }
    ShowProduct();
}

void AdRewardPopup::WhenEnabled()
{
    PopupPossiblyHaveOpener::WhenEnabled();
    ShowProduct();
}

void AdRewardPopup::ShowProduct()
{
    // Id 0 means no product has been set yet, as when the popup is enabled before SetOptions.
    if (_productId == 0) {
        return;
    }
    const auto& product = Meta::InAppProductRepository::Get(_productId);
    if (auto* image = GetGameObject().FindRequired("ImageReward").GetComponent<Engine::UI::Image>()) {
        image->Sprite = UI::SpritePool::GetReward(product.RewardType, 0);
    }
    if (auto* text = GetGameObject().FindRequired("TextReward").GetComponent<Engine::UI::Text>()) {
        text->SetText(product.GetRewardCountText());
    }
}

} // namespace Screens

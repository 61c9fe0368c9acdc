#pragma once

#include "engine/core/Object.h"
#include "game/ui/popups/PopupPossiblyHaveOpener.h"

namespace Screens {

class ShowAdButton;

// Offers one advert product: its reward and the button that plays the advert.
class AdRewardPopup final : public UI::PopupPossiblyHaveOpener {
public:
    void SetOptions(int productId) override;
    int ProductId() const { return _productId; }

    void Awake() override;
    void WhenEnabled() override;

private:
    void ShowProduct();

    Engine::Ref<ShowAdButton> _button;
    int _productId = 0;
};

} // namespace Screens

#pragma once

#include "game/save/IObserver.h"
#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Screens {

// The advert popup's button: while the product's adverts are left today it plays one,
// and its reward (half a second after the advert) grants the product once.
class ShowAdButton final : public UI::ColorChangedButtonSetter, public Save::IObserver {
public:
    void Set(int productId);
    int ProductId() const { return _productId; }

    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override;

    // The reward, as the advert's action runs it.
    void GrantReward();

private:
    void Refresh();

    int _productId = 0;
    bool _observing = false;
};

} // namespace Screens

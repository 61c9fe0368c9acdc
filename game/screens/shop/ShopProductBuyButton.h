#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Screens {

// Acquires one product: an advert product through the advert offer, the piggy bank
// through its own popup, anything else through the grant. Enabled while the product's
// limit allows it; a press while not says why.
class ShopProductBuyButton : public UI::ColorChangedButtonSetter, public Save::IObserver {
public:
    void Set(int productId);
    int ProductId() const { return _productId; }

    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
    int _productId = -1;
};

} // namespace Screens

#pragma once

#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Save {
class ShopData;
}

namespace Screens {

// One gemstone offer of the shop: the hero, how many gemstones for how much gold, and
// the discount marker of the special slot. Pressing buys it. A slot the account level
// has not opened yet shows the level that opens it.
class ShopGemstoneView final : public UI::ColorChangedButtonSetter {
public:
    void Set(const Save::ShopData& offer);
    void SetLocked(int openLevel);
    int ShopId() const { return _shopId; }
    bool IsLocked() const { return _openLevel > 0; }

    void OnButtonClicked() override;
    // The list may set an offer before this view is awake; it is drawn then.
    void Awake() override;

private:
    void Redraw();

    int _shopId = -1;
    int _openLevel = 0;
    bool _awake = false;
};

} // namespace Screens

#pragma once

#include "game/ui/popups/PopupHaveOpener.h"

namespace Screens {

// Asks before the gemstone shop is refreshed for gold; the price is in its message.
class ShopRefreshPopup final : public UI::PopupHaveOpener {
public:
    void WhenEnabled() override;
};

} // namespace Screens

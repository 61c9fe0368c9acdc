#pragma once

#include "game/ui/popups/PopupHaveOpener.h"

namespace Screens {

// Asks before every trait point is refunded for gold; the price is in its message.
class TraitResetPopup final : public UI::PopupHaveOpener {
public:
    void WhenEnabled() override;
};

} // namespace Screens

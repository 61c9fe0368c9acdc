#pragma once

#include "game/ui/popups/PopupHaveOpener.h"

namespace Screens {

// The full-screen hero collection. The lobby's unlock chain and the developer console
// open it from code as well as through the hero menu button.
class HeroPopup final : public UI::PopupHaveOpener {
protected:
    bool MayCloseWithoutOpener() const override { return true; }
};

} // namespace Screens

#pragma once

#include "game/ui/popups/PopupHandleCloseAction.h"

namespace Screens {

// Announces the account level reached: the level, the energy of one level-up, and
// whether the shop gained a slot or the energy maximum rose at this level.
class LevelUpPopup : public UI::PopupHandleCloseAction {
public:
    void WhenEnabled() override;
};

} // namespace Screens

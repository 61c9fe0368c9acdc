/*
 * Closes the popup found among the button's parents; outside any popup, a click does nothing.
 */
#include "game/ui/popups/PopupCloseButton.h"

#include "engine/core/GameObject.h"
#include "game/ui/popups/BasePopup.h"

namespace UI {

void PopupCloseButton::OnButtonClicked()
{
    if (BasePopup* popup = GetGameObject().GetComponentInParent<BasePopup>()) {
        popup->Close();
    }
}

} // namespace UI

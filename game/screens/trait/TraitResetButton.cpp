/*
 * Shows or hides the reset button by the total trait level, on enabling and on each TraitPoint
 * notification received.
 */
#include "game/screens/trait/TraitResetButton.h"

#include "engine/core/GameObject.h"
#include "game/save/UserDB.h"

namespace Screens {

void TraitResetButton::WhenEnabled()
{
    PopupOpenerButton::WhenEnabled();
    // With no save loaded, the button's visibility is left as it is.
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::TraitPoint().Get());
        Redraw();
    }
}

void TraitResetButton::WhenDisabled()
{
    PopupOpenerButton::WhenDisabled();
    _watch.Clear();
}

void TraitResetButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::TraitPoint) {
        Redraw();
    }
}

void TraitResetButton::Redraw()
{
    GetGameObject().SetActive(Save::UserDB::TraitPoint().GetTotalLevel() > 0);
}

} // namespace Screens

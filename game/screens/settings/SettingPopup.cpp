/*
 * Shows the developer button only while the stored developer preference equals 1, checked again at
 * each enable, before the base popup's own enabling.
 */
#include "game/screens/settings/SettingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/values/PlayerPrefKey.h"

namespace Screens {

void SettingPopup::WhenEnabled()
{
    if (Engine::GameObject* developer = GetGameObject().Find("ButtonDeveloper")) {
        developer->SetActive(GetWorld().GetPreferences().GetInt(Values::PlayerPrefKey::developer) == 1);
    }
    PopupHaveOpener::WhenEnabled();
}

} // namespace Screens

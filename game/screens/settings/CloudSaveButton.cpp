/*
 * Saves at once on a press, then starts the store's sign-in if the repository is not a Google one;
 * before the user data is loaded a press does nothing.
 */
#include "game/screens/settings/CloudSaveButton.h"

#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"

namespace Screens {

void CloudSaveButton::OnButtonClicked()
{
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    Save::SaveRepository& saves = Save::SaveRepository::Instance();
    saves.SaveImmediate(true);
    if (!saves.IsGoogle()) {
        if (auto* store = Services::GooglePlayGameServiceAPI::Instance(GetWorld())) {
            store->SignIn();
        }
    }
}

} // namespace Screens

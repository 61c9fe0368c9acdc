/*
 * Shows the login or the logout node, depending on whether a Google save is in use. Awake wires
 * the login button, whose press only starts the sign-in. Set reads the state afresh at each
 * enabling, so the row follows a finished sign-in at the next Set.
 */
#include "game/screens/settings/GoogleLoginSettingView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"

namespace Screens {

void GoogleLoginSettingView::Awake()
{
    if (auto* login = GetGameObject().FindRequired("ButtonLogin").GetComponent<Engine::UI::Button>()) {
        login->OnClick.Add([this] {
            if (auto* store = Services::GooglePlayGameServiceAPI::Instance(GetWorld())) {
                store->SignIn();
            }
        });
    }
    View::Awake();
}

void GoogleLoginSettingView::Set()
{
    // The repository is asked only once the user data is loaded; until then the player counts as a
    // guest.
    const bool signedIn = Save::UserDB::IsLoaded() && Save::SaveRepository::Instance().IsGoogle();
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("ButtonLogin").SetActive(!signedIn);
    Engine::GameObject& logout = self.FindRequired("ButtonLogout");
    logout.SetActive(signedIn);
    Engine::GameObject* name = logout.Find("TextName");
    auto* store = Services::GooglePlayGameServiceAPI::Instance(GetWorld());
    // A guest gets an empty name, so that of an earlier account does not linger.
    if (name != nullptr && store != nullptr) {
        // Written as the store gave it: a name is the player's text, never markup.
        name->GetComponent<Engine::UI::Text>()->SetPlainText(signedIn ? store->DisplayName() : std::string());
    }
}

} // namespace Screens

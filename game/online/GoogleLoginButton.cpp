/*
 * Hides the button's parent group before starting the interactive sign-in, so its buttons cannot
 * be clicked again while that runs.
 */
#include "game/online/GoogleLoginButton.h"

#include "engine/core/GameObject.h"
#include "game/online/GooglePlayGameServiceAPI.h"

namespace Services {

void GoogleLoginButton::OnButtonClicked()
{
    if (Engine::GameObject* group = GetGameObject().GetParent()) {
        group->SetActive(false);
    }
    if (GooglePlayGameServiceAPI* games = GooglePlayGameServiceAPI::Instance(GetWorld())) {
        games->SignIn();
    }
}

} // namespace Services

#include "game/ui/popups/QuitPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RequiredButton.h"

namespace UI {

void QuitPopup::Awake()
{
    // The app's quit request decides whether the quit waits for a save.
    Engine::UI::RequiredButton(GetGameObject(), "ButtonQuit").OnClick.Add([this] { GetWorld().RequestQuit(); });
    Engine::UI::RequiredButton(GetGameObject(), "ButtonKeep").OnClick.Add([this] { Close(); });
    Popup::Awake();
}

} // namespace UI

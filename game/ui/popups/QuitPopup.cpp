#include "game/ui/popups/QuitPopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace UI {

namespace {

Engine::UI::Button& ButtonOf(Engine::GameObject& popup, std::string_view path)
{
    Engine::GameObject* node = popup.Find(path);
    Engine::UI::Button* button = node == nullptr ? nullptr : node->GetComponent<Engine::UI::Button>();
    if (button == nullptr) {
        Engine::Fatal("'{}' has no button '{}'", popup.GetName(), path);
    }
    return *button;
}

} // namespace

void QuitPopup::Awake()
{
    // The app's quit request decides whether the quit waits for a save.
    ButtonOf(GetGameObject(), "ButtonQuit").OnClick.Add([this] { GetWorld().RequestQuit(); });
    ButtonOf(GetGameObject(), "ButtonKeep").OnClick.Add([this] { Close(); });
    Popup::Awake();
}

} // namespace UI

/*
 * Closes a popup through the button that opened it. Awake binds each close button to Close, which
 * hands over to the opener's GetCloseAction; the opener then calls SetOn on the popup rather than
 * Close, so the two do not call each other in a loop. Without an opener, Close hides the popup
 * itself.
 */
#include "game/ui/popups/PopupHaveOpener.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/popups/PopupOpenerButton.h"

#include <spdlog/spdlog.h>

#include <sstream>

namespace UI {

std::vector<Engine::UI::Button*> PopupHaveOpener::GetCloseButtons() const
{
    std::vector<Engine::UI::Button*> buttons;
    std::istringstream paths(CloseButtons);
    std::string path;
    // Splits on whitespace, so a path cannot contain a space; an empty list gives no buttons.
    while (paths >> path) {
        Engine::GameObject* node = path == "." ? &GetGameObject() : GetGameObject().Find(path);
        Engine::UI::Button* button = node == nullptr ? nullptr : node->GetComponent<Engine::UI::Button>();
        if (button == nullptr) {
            Engine::Fatal("popup '{}' has no close button '{}'", GetGameObject().GetName(), path);
        }
        buttons.push_back(button);
    }
    return buttons;
}

void PopupHaveOpener::SetOpener(PopupOpenerButton* opener)
{
    _popupOpenerButton = opener;
}

PopupOpenerButton* PopupHaveOpener::GetOpener() const
{
    return _popupOpenerButton.Get();
}

void PopupHaveOpener::Awake()
{
    for (Engine::UI::Button* button : GetCloseButtons()) {
        // The buttons are below the popup, so they never outlive it.
        button->OnClick.Add([this] { Close(); });
    }
    BasePopup::Awake();
}

void PopupHaveOpener::Close()
{
    StopAllRoutines();
    if (PopupOpenerButton* opener = GetOpener()) {
        opener->GetCloseAction();
        return;
    }
    // The warning does not stop the close: the popup is hidden either way.
    if (!MayCloseWithoutOpener()) {
        spdlog::warn("popup '{}' was opened without its opener button; closed directly", GetGameObject().GetName());
    }
    SetOn(false);
}

} // namespace UI

/*
 * Turns Enter into a click on this object's button when that button is interactable and nothing
 * shown lies in front of it. Update polls the key and tests the button first, so the pool is asked
 * only on a frame where a press could count.
 */
#include "game/ui/popups/DefaultButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

namespace UI {

void DefaultButton::Update()
{
    if (!GetWorld().GetInput().GetKeyDown(Engine::Key::Enter)) {
        return;
    }
    auto* button = GetComponent<Engine::UI::Button>();
    if (button != nullptr && button->IsInteractable() && IsInFront()) {
        button->OnClick.Raise();
    }
}

bool DefaultButton::IsInFront() const
{
    PopupPool& pool = PopupPool::Instance(GetWorld());
    const BasePopup* popup = GetGameObject().GetComponentInParent<BasePopup>();
    if (popup == nullptr) {
        return !pool.IsPopupOpened();
    }
    if (!popup->IsOn()) {
        return false;
    }
    // Non-closable popups (the match's own screens) sit above the closable ones.
    const std::vector<BasePopup*> nonClosable = pool.NonClosableStack();
    // While any non-closable popup is shown, a button in a closable one gets false here.
    if (!nonClosable.empty()) {
        return nonClosable.back() == popup;
    }
    const std::vector<BasePopup*> closable = pool.ClosableStack();
    return !closable.empty() && closable.back() == popup;
}

} // namespace UI

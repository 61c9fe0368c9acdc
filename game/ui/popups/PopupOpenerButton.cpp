/*
 * Opens and closes a popup from a button. A press flips the open mark, prepares the popup if it is
 * opening, then calls SetOn. Target keeps the popup it fetched and, unless the button is
 * only-open, registers the button as opener, so the popup's Close comes back here through
 * GetCloseAction.
 */
#include "game/ui/popups/PopupOpenerButton.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/ui/popups/PopupHaveOpener.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/views/ColorChanger.h"

namespace UI {

void PopupOpenerButton::Set(PopupType type, bool isMultipleOpener)
{
    popup = type;
    multipleOpener = isMultipleOpener;
}

void PopupOpenerButton::SetPopupName(std::string name)
{
    const auto type = PopupTypeByName(name);
    if (!type) {
        Engine::Fatal("no popup is named '{}'", name);
    }
    popup = *type;
}

void PopupOpenerButton::Awake()
{
    _colorChanger = &GetGameObject().GetOrAddComponent<ColorChanger>();
    ButtonSetter::Awake();
}

PopupHaveOpener& PopupOpenerButton::Target()
{
    if (PopupHaveOpener* view = _popupView.Get()) {
        return *view;
    }
    auto* view = PopupPool::Instance(GetWorld()).GetPopup<PopupHaveOpener>(popup);
    if (view == nullptr) {
        Engine::Fatal(
            "'{}' opens '{}', which is not a popup with an opener", GetGameObject().GetName(), ObjectName(popup));
    }
    if (!onlyOpen) {
        view->SetOpener(this);
    }
    _popupView = view;
    return *view;
}

void PopupOpenerButton::OnButtonClicked()
{
    PopupHaveOpener& view = Target();
    bool wasOpen = false;
    if (onlyOpen) {
        _isPopupOpened = true;
    } else {
        wasOpen = _isPopupOpened;
        _isPopupOpened = !_isPopupOpened;
    }
    if (!wasOpen) {
        // Hidden first, so that the SetOn below is a new opening, which shows the option; -1 means
        // no option.
        if (option != -1) {
            view.SetOn(false);
            view.SetOptions(option);
        }
        if (multipleOpener) {
            view.SetOpener(this);
        }
    }
    // When SetOn returns false, the mark flips back and the colour stays as it was.
    if (!view.SetOn(_isPopupOpened)) {
        _isPopupOpened = !_isPopupOpened;
    } else if (!view.IsFull()) {
        _colorChanger->Change(_isPopupOpened);
    }
}

void PopupOpenerButton::GetCloseAction()
{
    if (!_isPopupOpened && !Target().IsFull()) {
        _colorChanger->Change(false);
    }
    // Set to true so that the toggle in OnButtonClicked gives false and closes, even if the mark
    // was already false.
    _isPopupOpened = true;
    OnButtonClicked();
}

} // namespace UI

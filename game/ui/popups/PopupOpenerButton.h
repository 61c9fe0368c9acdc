#pragma once

#include "engine/core/Object.h"
#include "game/ui/popups/PopupType.h"
#include "game/ui/views/ButtonSetter.h"

#include <string>

namespace UI {

class ColorChanger;
class PopupHaveOpener;

// A button that opens a popup and, pressed again, closes it. With an option it opens
// the popup in that state; an only-open button never closes; with several openers of
// one popup, the last one used is the one that closes it.
class PopupOpenerButton : public ButtonSetter {
public:
    PopupType popup = PopupType::Cheat;
    int option = -1;
    bool onlyOpen = false;
    bool multipleOpener = false;

    // For buttons made by code.
    void Set(PopupType type, bool isMultipleOpener);
    // By object or member name ("ShopPopup" or "Shop"); fatal when unknown.
    void SetPopupName(std::string name);

    void OnButtonClicked() override;
    // Called by the popup's Close: closes it as a press would, so the mark and the
    // colour follow.
    void GetCloseAction();

    bool IsPopupOpened() const { return _isPopupOpened; }

    void Awake() override;

private:
    // The popup, fetched (made on first use) at the first press.
    PopupHaveOpener& Target();

    Engine::Ref<PopupHaveOpener> _popupView;
    ColorChanger* _colorChanger = nullptr;
    bool _isPopupOpened = false;
};

} // namespace UI

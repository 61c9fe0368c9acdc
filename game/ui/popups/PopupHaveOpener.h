#pragma once

#include "engine/core/Object.h"
#include "game/ui/popups/BasePopup.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Button;
}

namespace UI {

class PopupOpenerButton;

// A closable popup opened by a PopupOpenerButton and closed through it, so that the
// button's open mark and colour follow. Its close buttons close it.
class PopupHaveOpener : public BasePopup {
public:
    bool Full = false;
    // Paths of the close buttons below the popup, separated by spaces; "." is the
    // popup's own object.
    std::string CloseButtons;

    bool IsClosable() const override { return true; }
    bool IsFull() const override { return Full; }
    // Stops the routines and lets the opener close it.
    void Close() override;

    // The state the next opening shows (a tab, a product); nothing by default.
    virtual void SetOptions(int option) { static_cast<void>(option); }
    virtual std::vector<Engine::UI::Button*> GetCloseButtons() const;

    void SetOpener(PopupOpenerButton* opener);
    PopupOpenerButton* GetOpener() const;

    // Binds every close button to Close, then the popup's hook.
    void Awake() override;

protected:
    // Whether code may open and close this popup without an opener button. A popup
    // that must have one is still hidden without it, with a warning.
    virtual bool MayCloseWithoutOpener() const { return false; }

private:
    Engine::Ref<PopupOpenerButton> _popupOpenerButton;
};

} // namespace UI

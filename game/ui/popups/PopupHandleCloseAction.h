#pragma once

#include "game/ui/popups/CloseAction.h"
#include "game/ui/popups/Popup.h"

namespace UI {

// A popup that runs a close action after it has closed (announcement chains).
class PopupHandleCloseAction : public Popup {
public:
    void Close() override
    {
        SetOn(false);
        StopAllRoutines();
        _closeAction.Run();
    }
    void AddCloseAction(std::function<void()> action) { _closeAction.Replace(std::move(action)); }

private:
    CloseAction _closeAction;
};

} // namespace UI

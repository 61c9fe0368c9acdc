#pragma once

#include "game/ui/popups/CloseAction.h"
#include "game/ui/popups/PopupHaveOpener.h"

namespace UI {

// An opener-closed popup that runs a close action after it has closed.
class PopupHaveOpenerHandleCloseAction : public PopupHaveOpener {
public:
    void Close() override
    {
        PopupHaveOpener::Close();
        _closeAction.Run();
    }
    void AddCloseAction(std::function<void()> action) { _closeAction.Replace(std::move(action)); }

private:
    CloseAction _closeAction;
};

} // namespace UI

#pragma once

#include "game/ui/popups/BasePopup.h"

namespace UI {

// A popup the back key never closes (announcements, waits); it never covers the lobby.
class NonClosablePopup : public BasePopup {
public:
    bool IsClosable() const override { return false; }
    bool IsFull() const override { return false; }
};

} // namespace UI

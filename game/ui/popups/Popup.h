#pragma once

#include "game/ui/popups/BasePopup.h"

namespace UI {

// A closable popup. Whether it covers the lobby, and whether the back key closes it,
// are set per popup (in its template, or by the class that derives from it).
class Popup : public BasePopup {
public:
    bool Full = false;
    bool ClosableByEsc = true;

    bool IsClosable() const override { return true; }
    bool IsClosableByEsc() const override { return ClosableByEsc; }
    bool IsFull() const override { return Full; }
};

} // namespace UI

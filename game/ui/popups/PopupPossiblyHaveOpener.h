#pragma once

#include "game/ui/popups/PopupHaveOpener.h"

namespace UI {

// A popup opened by a button or by code: closed through its opener when it has one,
// otherwise hidden directly.
class PopupPossiblyHaveOpener : public PopupHaveOpener {
protected:
    bool MayCloseWithoutOpener() const override { return true; }
};

} // namespace UI

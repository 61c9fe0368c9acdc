#pragma once

#include "game/ui/views/IViewHost.h"

namespace UI {

// What the popup pool and the back key ask of a popup, besides what its views ask.
class IPopup : public IViewHost {
public:
    virtual ~IPopup() = default;

    // A closable popup goes on the closable stack and can be closed by the back key.
    virtual bool IsClosable() const = 0;
    virtual bool IsClosableByEsc() const = 0;
    virtual void Close() = 0;
    // A full popup covers the lobby while it is shown.
    virtual bool IsFull() const = 0;
};

} // namespace UI

#pragma once

#include "game/ui/views/ButtonSetter.h"

namespace UI {

// A button that closes the popup it lies in ("Continue", "Keep playing").
class PopupCloseButton : public ButtonSetter {
public:
    void OnButtonClicked() override;
};

} // namespace UI

#pragma once

#include "game/ui/views/View.h"

namespace UI {

// Replays the entry animation of its object each time its popup is shown, and
// stops the animator while hidden.
class UIAnimator : public View {
public:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace UI

#pragma once

#include "engine/core/Component.h"

namespace UI {

// Marks the button that Enter presses: the one on the same object, while it can be
// pressed and its popup is the topmost shown one (or, outside any popup, while no
// popup is shown). A keyboard player confirms a dialog as a touch player taps it.
class DefaultButton final : public Engine::Component {
public:
    void Update() override;

private:
    bool IsInFront() const;
};

} // namespace UI

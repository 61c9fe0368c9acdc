#pragma once

#include "game/ui/popups/Popup.h"

namespace UI {

// Asks before the game quits: "ButtonQuit" asks the app to quit, "ButtonKeep" closes.
class QuitPopup : public Popup {
public:
    void Awake() override;
};

} // namespace UI

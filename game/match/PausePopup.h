#pragma once

#include "game/ui/popups/Popup.h"

namespace Game::Match {

// The pause menu of a running match. It halts nothing: the clock, both sides and the
// cool-downs run on behind it. "Buttons"/"ButtonContinue" closes it; its give-up
// button is a GiveUpButton.
class PausePopup : public UI::Popup {
public:
    void Awake() override;
};

} // namespace Game::Match

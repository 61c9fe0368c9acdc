#pragma once

#include "game/ui/popups/Popup.h"

namespace Game::Match {

// After a give-up: "ButtonQuit" leaves for the lobby, "ButtonKeep" goes back to the
// match (which, when it ends, records its real result too).
class GiveUpPopup : public UI::Popup {
public:
    void Awake() override;
    // Records the time played, leaves the match for good and loads the lobby.
    void ToMain();
};

} // namespace Game::Match

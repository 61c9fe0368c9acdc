#pragma once

#include "game/ui/views/ButtonSetter.h"

namespace Services {

// Plays as a guest: hides the login buttons, then, once the time is known, loads the
// guest save (a new player when there is none) and opens the lobby. A returning guest
// presses it by itself.
class GuestLoginButton : public UI::ButtonSetter {
public:
    void Start() override;
    void OnButtonClicked() override;
};

} // namespace Services

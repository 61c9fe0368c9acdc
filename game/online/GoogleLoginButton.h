#pragma once

#include "game/ui/views/ButtonSetter.h"

namespace Services {

// Signs in with the store: hides the login buttons and starts the interactive sign-in.
class GoogleLoginButton : public UI::ButtonSetter {
public:
    void OnButtonClicked() override;
};

} // namespace Services

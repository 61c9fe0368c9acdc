#pragma once

#include "game/ui/views/View.h"

namespace Screens {

// The store account line of the settings: a sign-in button for a guest; for a
// signed-in player the account it plays with. The store offers no sign-out, so the
// signed-in side only shows the account.
class GoogleLoginSettingView final : public UI::View {
public:
    void Set();

    void WhenEnabled() override { Set(); }
    void Awake() override;
};

} // namespace Screens

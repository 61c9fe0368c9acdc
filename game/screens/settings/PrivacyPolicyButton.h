#pragma once

#include "game/screens/settings/DesktopOpener.h"
#include "game/ui/views/ButtonSetter.h"

#include <string>

namespace Screens {

// Opens the privacy-policy page in the desktop's browser. The address is the build's
// setting VELTRANA_PRIVACY_PAGE.
class PrivacyPolicyButton final : public UI::ButtonSetter {
public:
    static std::string PageAddress();

    void OnButtonClicked() override;
    // Tests watch the launch instead of starting a browser.
    void SetOpener(DesktopOpener opener) { _opener = std::move(opener); }

private:
    DesktopOpener _opener;
};

} // namespace Screens

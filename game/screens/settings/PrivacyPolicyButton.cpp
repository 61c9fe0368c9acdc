/*
 * Gives the build's page address to the opener on a press; a refused address or failed launch only
 * logs a warning.
 */
#include "game/screens/settings/PrivacyPolicyButton.h"

#include <spdlog/spdlog.h>

namespace Screens {

std::string PrivacyPolicyButton::PageAddress()
{
    return VELTRANA_PRIVACY_PAGE;
}

void PrivacyPolicyButton::OnButtonClicked()
{
    if (!_opener.Open(PageAddress())) {
        spdlog::warn("the privacy-policy page '{}' could not be opened", PageAddress());
    }
}

} // namespace Screens

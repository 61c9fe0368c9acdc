#pragma once

#include "game/ui/popups/PopupHaveOpener.h"

namespace Screens {

// The settings page. Its rows (language, volumes, reminders, store account, cloud
// save, privacy policy) are views of their own; the popup itself only offers the
// developer console while the developer setting is on.
class SettingPopup final : public UI::PopupHaveOpener {
public:
    void WhenEnabled() override;

protected:
    bool MayCloseWithoutOpener() const override { return true; }
};

} // namespace Screens

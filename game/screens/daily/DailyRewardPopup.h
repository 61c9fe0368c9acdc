#pragma once

#include "game/ui/popups/PopupHaveOpenerHandleCloseAction.h"

namespace Screens {

// The seven login rewards against the login days so far. The lobby opens it on a new
// login day with a close action that announces the day's reward; the action runs for
// that showing only, so opening it again later announces nothing.
class DailyRewardPopup final : public UI::PopupHaveOpenerHandleCloseAction {
public:
    static constexpr int Days = 7;

    void Close() override;
    void WhenEnabled() override;

protected:
    bool MayCloseWithoutOpener() const override { return true; }

private:
    void Draw();
};

} // namespace Screens

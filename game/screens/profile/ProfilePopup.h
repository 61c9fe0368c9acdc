#pragma once

#include "game/ui/popups/PopupHaveOpener.h"

namespace Screens {

// The player's profile: name, tier, score and leaderboard rank, the lifetime records
// (views of their own) and the stats of the King the player's tier fields.
class ProfilePopup final : public UI::PopupHaveOpener {
public:
    void WhenEnabled() override;

protected:
    bool MayCloseWithoutOpener() const override { return true; }

private:
    void DrawPlayer();
    void DrawKing();
};

} // namespace Screens

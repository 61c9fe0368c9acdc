#pragma once

#include "engine/core/Routine.h"
#include "game/ui/popups/PopupHaveOpener.h"

namespace Screens {

// The battle pass: the season, the step being worked on with its points, the time the
// season has left, and the list of steps. When the season runs out while it is open,
// the next season starts and the popup shows it.
class BattlePassPopup final : public UI::PopupHaveOpener {
public:
    void Set();

    void WhenEnabled() override;

protected:
    bool MayCloseWithoutOpener() const override { return true; }

private:
    Engine::Routine RemainingTime();

    Engine::RoutineHandle _timer;
};

} // namespace Screens

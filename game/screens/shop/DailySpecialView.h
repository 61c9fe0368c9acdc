#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

namespace Screens {

// The lobby's offer of the day's special gold pack: shown while it is still to be had
// today, from account level 3 on.
class DailySpecialView final : public UI::View, public Save::IObserver {
public:
    static constexpr int FromAccountLevel = 3;

    static bool IsOffered();

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
};

} // namespace Screens

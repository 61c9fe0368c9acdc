#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

namespace Screens {

// The lobby's piggy bank: the gold saved so far; once full, its full marker and a
// slow pulse. Gone for good once the bank has been bought.
class PiggyBankView final : public UI::View, public Save::IObserver {
public:
    static constexpr double PulseSeconds = 0.8;
    static constexpr float PulseScale = 1.05f;

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
    bool _pulsing = false;
};

} // namespace Screens

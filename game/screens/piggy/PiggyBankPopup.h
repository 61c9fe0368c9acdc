#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/popups/PopupHaveOpener.h"

namespace Screens {

// The piggy bank: how much it holds of its maximum, as gold, a share and a bar, and
// the button that buys it once it is full.
class PiggyBankPopup final : public UI::PopupHaveOpener, public Save::IObserver {
public:
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

protected:
    // The shop's product list opens it from code too.
    bool MayCloseWithoutOpener() const override { return true; }

private:
    void Redraw();

    SubjectWatch _watch { *this };
};

} // namespace Screens

#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/popups/PopupOpenerButton.h"

namespace Screens {

// Opens the reset popup; shown only while some trait has a level to refund.
class TraitResetButton final : public UI::PopupOpenerButton, public Save::IObserver {
public:
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
};

} // namespace Screens

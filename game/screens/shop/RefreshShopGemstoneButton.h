#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Screens {

// The refresh popup's confirm: new offers in every slot now, for the refresh price;
// enabled while the gold covers it.
class RefreshShopGemstoneButton final : public UI::ColorChangedButtonSetter, public Save::IObserver {
public:
    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
};

} // namespace Screens

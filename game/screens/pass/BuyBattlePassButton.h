#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Screens {

// Buys this season's premium pass; enabled while the season still sells it.
class BuyBattlePassButton final : public UI::ColorChangedButtonSetter, public Save::IObserver {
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

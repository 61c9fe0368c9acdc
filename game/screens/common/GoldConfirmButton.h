#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Screens {

// A popup's confirm that spends gold: enabled while the gold covers the price; a press
// without enough tells the price, a press with it buys and closes the popup.
class GoldConfirmButton : public UI::ColorChangedButtonSetter, public Save::IObserver {
public:
    void OnButtonClicked() final;
    void UpdateStatus(Save::ObserverType type) final;
    void WhenEnabled() final;
    void WhenDisabled() final;
    void OnDestroy() final { _watch.Clear(); }

protected:
    virtual int Price() const = 0;
    // Spends the price on what the button offers.
    virtual void Buy() = 0;

private:
    void Redraw();

    SubjectWatch _watch { *this };
};

} // namespace Screens

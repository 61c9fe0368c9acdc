#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Screens {

// Claims one pass reward (free or premium) of one step. Pressable once the step is
// reached (and, for a premium one, the premium pass owned); a press too early or twice
// says why.
class GetPassRewardButton final : public UI::ColorChangedButtonSetter, public Save::IObserver {
public:
    void Set(bool isPremium, int id);
    // -1 claimable, else the reason it is not (see the buy repository).
    int Reason() const;

    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
    bool _isPremium = false;
    int _id = -1;
};

} // namespace Screens

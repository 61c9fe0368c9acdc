#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Save {
class TraitPointData;
}

namespace Screens {

// Spends one trait point on the described trait, with a burst over the trait's icon;
// enabled while its group is open and the selection rule allows it, and a press while
// not says why.
class TraitLevelUpButton final : public UI::ColorChangedButtonSetter, public Save::IObserver {
public:
    void Set(Save::TraitPointData& trait);
    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Watch();
    void Redraw();
    void ExplainRefusal() const;
    void PlayLevelUpEffect();

    SubjectWatch _watch { *this };
    Save::TraitPointData* _trait = nullptr;
};

} // namespace Screens

#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Save {
class HeroData;
}

namespace Screens {

// Levels the hero of the detail view. It looks enabled while the hero can level up
// now; a press while it cannot says why.
class HeroUpgradeButton final : public UI::ColorChangedButtonSetter, public Save::IObserver {
public:
    void Set(Save::HeroData& hero);
    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();
    void ExplainRefusal(const Save::HeroData& hero) const;

    SubjectWatch _watch { *this };
    Save::HeroData* _hero = nullptr;
};

} // namespace Screens

#pragma once

#include "engine/core/Object.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/popups/PopupHaveOpener.h"

namespace Engine::UI {
class Text;
}

namespace Screens {

// The full-screen trait tree: the unspent points and the account level over the trait
// groups, the description of the selected trait and the reset button.
class TraitPopup final : public UI::PopupHaveOpener, public Save::IObserver {
public:
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Awake() override;
    void OnDestroy() override { _watch.Clear(); }

protected:
    bool MayCloseWithoutOpener() const override { return true; }

private:
    void Redraw();

    SubjectWatch _watch { *this };
    Engine::Ref<Engine::UI::Text> _accountLevel;
    Engine::Ref<Engine::UI::Text> _point;
};

} // namespace Screens

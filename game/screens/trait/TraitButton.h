#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ButtonSetter.h"

namespace Meta {
struct TraitMeta;
}

namespace Screens {

// One trait of a group: its icon (grey until the group opens), its level, and a press
// that describes it.
class TraitButton final : public UI::ButtonSetter, public Save::IObserver {
public:
    void Set(const Meta::TraitMeta& trait);
    int TraitId() const { return _traitId; }
    bool IsOpened() const { return _isOpened; }
    // Un-highlights it when another trait is described.
    void Deselect();

    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Watch();
    void Redraw();

    SubjectWatch _watch { *this };
    int _traitId = -1;
    bool _isOpened = false;
};

} // namespace Screens

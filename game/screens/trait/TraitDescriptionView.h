#pragma once

#include "engine/core/Object.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

namespace Save {
class TraitPointData;
}

namespace Screens {

class TraitButton;

// The selected trait: name, icon, level, what its level gives, and the level-up
// button. One per screen, found by the trait buttons under the trait description's
// view name.
class TraitDescriptionView final : public UI::View, public Save::IObserver {
public:
    void Set(int traitId, TraitButton* connection);
    const Save::TraitPointData* TraitPoint() const { return _traitPoint; }
    TraitButton* Connection() const { return _connection.Get(); }

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Awake() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
    Save::TraitPointData* _traitPoint = nullptr;
    Engine::Ref<TraitButton> _connection;
};

} // namespace Screens

#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

namespace Screens {

// One reward of one pass step, free or premium: its picture and name, a check once
// claimed, a lock on a premium reward while the premium pass is not owned, and the
// claim button ("ButtonGet").
class BattlePassRewardView final : public UI::View, public Save::IObserver {
public:
    bool IsPremium = false;

    void Set(int id);

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
    int _id = -1;
};

} // namespace Screens

#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

namespace Screens {

// The step marker of one pass step: its number, locked until the step is reached.
class BattlePassProgressView final : public UI::View, public Save::IObserver {
public:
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

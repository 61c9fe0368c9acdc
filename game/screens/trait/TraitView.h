#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

namespace Screens {

// One trait group: its type name, its trait buttons ("Options", in table order) and a
// lock with the account level that opens it.
class TraitView final : public UI::View, public Save::IObserver {
public:
    void SetLevel(int startLevel);
    int Level() const { return _level; }
    void Redraw();

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    SubjectWatch _watch { *this };
    int _level = -1;
    bool _isSet = false;
};

} // namespace Screens

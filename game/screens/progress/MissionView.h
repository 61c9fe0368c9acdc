#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ButtonSetter.h"

namespace Screens {

// The lobby's current mission: its name, reward, progress and, once complete, the
// markers and the claim (the view itself is the button). Hidden after the last one.
class MissionView final : public UI::ButtonSetter, public Save::IObserver {
public:
    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void DrawCount();
    void DrawCompletion();

    SubjectWatch _watch { *this };
};

} // namespace Screens

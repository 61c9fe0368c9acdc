#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

#include <string>

namespace Screens {

// The lobby's score widget: the tier, the score toward the next score reward with its
// bar, and what that reward is.
class ScoreView final : public UI::View, public Save::IObserver {
public:
    struct Progress {
        std::string Text;
        float Fill = 0.0f;
    };
    // The score against the current reward's goal; the plain score once all are taken.
    static Progress ProgressOf(int score, int rewardLevel);

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void DrawProgress();

    SubjectWatch _watch { *this };
};

} // namespace Screens

#pragma once

#include "game/save/IObserver.h"
#include "game/ui/views/View.h"

#include <string>

namespace Screens {

// The player's last known leaderboard rank, redrawn when the records report a new one.
class RankingText : public UI::View, public Save::IObserver {
public:
    // "-" for no rank (0 or below), "#rank" up to 9999, "#9999+" beyond.
    static std::string RankText(int rank);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void UpdateStatus(Save::ObserverType type) override;
    void OnDestroy() override;

private:
    void Show();
    bool _attached = false;
};

} // namespace Screens

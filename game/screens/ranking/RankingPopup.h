#pragma once

#include "engine/core/Object.h"
#include "game/ui/popups/PopupHaveOpener.h"

namespace Screens {

class RankingListView;

// The full-screen leaderboard; each showing asks its list for the board.
class RankingPopup final : public UI::PopupHaveOpener {
public:
    void Awake() override;
    void WhenEnabled() override;

private:
    Engine::Ref<RankingListView> _list;
};

} // namespace Screens

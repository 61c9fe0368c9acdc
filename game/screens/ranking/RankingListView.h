#pragma once

#include "engine/core/Object.h"
#include "game/services/ranking/RankingData.h"
#include "game/ui/views/View.h"

#include <optional>
#include <vector>

namespace Engine::UI {
class ScrollList;
}

namespace Screens {

class RankingView;

// The board in a recycling list of RankingView rows, and the player's own row beside
// it: the fetched row when the player is on the board, else an estimate.
class RankingListView final : public UI::View {
public:
    // Fetches when the list is empty or the cache is due; otherwise the rows stay.
    void MakeList();
    void ForceRefresh();
    void SetRanks(const std::vector<Services::RankingData>& data, std::optional<Services::RankingData> myRank);

    const std::vector<Services::RankingData>& Rows() const { return _rows; }
    RankingView& MyRankingView();

    void Awake() override;

private:
    // The board's empty text beside the list is shown while there is no row.
    void ShowWhetherEmpty();

    Engine::Ref<Engine::UI::ScrollList> _list;
    Engine::Ref<RankingView> _myRankingView;
    std::vector<Services::RankingData> _rows;
    bool _filled = false;
};

} // namespace Screens

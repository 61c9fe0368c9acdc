/*
 * Fills the leaderboard and the player's own row from the ranking service. Opening or forcing a
 * refresh asks for the ranks, and the reply arrives in SetRanks, which draws the player's row,
 * stores the rank in the save data and then replaces the list. The scroll list is told only how
 * many rows there are; its binder reads each one from the vector kept here.
 */
#include "game/screens/ranking/RankingListView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollList.h"
#include "game/save/RecordRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/ranking/RankingView.h"
#include "game/services/ranking/RankEstimate.h"
#include "game/services/ranking/RankingAPI.h"

namespace Screens {

void RankingListView::Awake()
{
    _list = GetGameObject().GetComponent<Engine::UI::ScrollList>();
    if (auto* list = _list.Get()) {
        list->SetBinder([this](Engine::GameObject& cell, int index) {
            // The index is tested against the rows held now; a cell outside them is left
            // untouched.
            if (index >= 0 && static_cast<std::size_t>(index) < _rows.size()) {
                cell.GetOrAddComponent<RankingView>().Set(_rows[static_cast<std::size_t>(index)]);
            }
        });
    }
    View::Awake();
}

RankingView& RankingListView::MyRankingView()
{
    // "MyRankingView" stands beside the list, under the popup; it may be made after it.
    if (_myRankingView.Get() == nullptr) {
        if (auto* parent = GetGameObject().GetParent(); parent != nullptr) {
            if (auto* mine = parent->Find("MyRankingView")) {
                _myRankingView = mine->GetComponent<RankingView>();
            }
        }
    }
    if (auto* view = _myRankingView.Get()) {
        return *view;
    }
    Engine::Fatal("RankingListView on '{}' has no MyRankingView beside it", GetGameObject().GetName());
}

void RankingListView::MakeList()
{
    // Runs before any request, so the empty text matches the rows already held while a reply is
    // awaited.
    ShowWhetherEmpty();
    auto* ranking = Services::RankingAPI::Instance();
    if (ranking == nullptr) {
        return; // a game without a leaderboard shows an empty board
    }
    // Rows already received are kept until the service asks for a refresh; until a reply with rows
    // has come, each call asks again.
    if (!_filled || ranking->NeedRefresh()) {
        ranking->GetRanks([this](const auto& data, auto mine) { SetRanks(data, std::move(mine)); }, false);
    }
}

void RankingListView::ForceRefresh()
{
    if (auto* ranking = Services::RankingAPI::Instance()) {
        ranking->GetRanks([this](const auto& data, auto mine) { SetRanks(data, std::move(mine)); }, true);
    }
}

void RankingListView::SetRanks(
    const std::vector<Services::RankingData>& data, std::optional<Services::RankingData> myRank)
{
    auto* ranking = Services::RankingAPI::Instance();
    if (ranking == nullptr) {
        return;
    }
    const auto player = ranking->CurrentPlayer();
    int rank = -1;
    if (myRank) {
        rank = myRank->rank;
        MyRankingView().Set(*myRank);
    } else {
        // Without an own entry in the reply, the rank is estimated from the rows, the player's
        // score and the record limit, and the player's row is built from the local player data.
        rank = Services::EstimateRank(
            data, player.Score, player.SignedIn, ranking->MaxRecordCount(), GetWorld().GetRandom());
        MyRankingView().Set({ rank, player.Score, player.Tier, player.DisplayName, player.UserId });
    }
    Save::UserDB::Record().SetRank(rank);
    // An empty reply updates the player's row and the stored rank but keeps the rows of an earlier
    // reply. It also leaves the filled flag alone, so a first empty reply does not stop the next
    // request.
    if (data.empty()) {
        return;
    }
    // The rows have to be in place before the list is told their number, since its binder reads
    // them from here.
    _rows = data;
    _filled = true;
    if (auto* list = _list.Get()) {
        list->ReplaceData(static_cast<int>(_rows.size()));
    }
    ShowWhetherEmpty();
}

void RankingListView::ShowWhetherEmpty()
{
    // "TextEmpty" stands beside the list, under the popup.
    if (auto* parent = GetGameObject().GetParent()) {
        // Unlike the player's own row, this text is optional: without it nothing is shown or
        // hidden.
        if (auto* empty = parent->Find("TextEmpty")) {
            empty->SetActive(_rows.empty());
        }
    }
}

} // namespace Screens

/*
 * Finds the list under "ScrollRect" once on waking and has it make its rows at each enabling;
 * without that child the popup opens with no list to fill.
 */
#include "game/screens/ranking/RankingPopup.h"

#include "engine/core/GameObject.h"
#include "game/screens/ranking/RankingListView.h"

namespace Screens {

void RankingPopup::Awake()
{
    if (auto* scroll = GetGameObject().Find("ScrollRect")) {
        _list = scroll->GetComponent<RankingListView>();
    }
    PopupHaveOpener::Awake();
}

void RankingPopup::WhenEnabled()
{
    PopupHaveOpener::WhenEnabled();
    if (auto* list = _list.Get()) {
        list->MakeList();
    }
}

} // namespace Screens

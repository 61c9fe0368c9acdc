/*
 * Reads the replay folder into _listings at each enabling and gives the row count to the recycling
 * list in the next Update. The list then calls the binder, which fills a cell from _listings by
 * index. A press returns that index to Watch, which passes the listing's file to the world's watch
 * request.
 */
#include "game/screens/replays/ReplayListPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "game/match/ChildPart.h"
#include "game/replay/ReplayFolder.h"
#include "game/replay/ReplayWatchRequest.h"
#include "game/screens/replays/ReplayListRow.h"

namespace Screens {

void ReplayListPopup::Awake()
{
    _list = &Game::Match::ChildPart<Engine::UI::ScrollList>(*this, "List");
    _list.Get()->SetBinder([this](Engine::GameObject& cell, int index) {
        // The list learns its new count only in Update, so until then an index may lie past a
        // shorter _listings.
        if (index >= 0 && static_cast<std::size_t>(index) < _listings.size()) {
            cell.GetOrAddComponent<ReplayListRow>().Set(
                _listings[static_cast<std::size_t>(index)], [this, index] { Watch(index); });
        }
    });
    Game::Match::ChildPart<Engine::UI::Button>(*this, "ButtonClose").OnClick.Add([this] { Close(); });
    Popup::Awake();
}

void ReplayListPopup::WhenEnabled()
{
    Popup::WhenEnabled();
    _listings
        = Game::Replay::ReplayListing::Of(Game::Replay::ReplayFolder::InUserData(GetWorld().GetSettings().userDataDir));
    Game::Match::ChildObject(*this, "TextEmpty").SetActive(_listings.empty());
    _listStale = true;
}

void ReplayListPopup::Update()
{
    // The list wakes after its popup: it takes the rows at the first frame it is shown.
    if (auto* list = _list.Get(); list != nullptr && _listStale) {
        _listStale = false;
        list->ReplaceData(static_cast<int>(_listings.size()));
        // Starts at the first row again instead of where the last showing was scrolled to.
        list->SetScrollPosition(0);
    }
}

void ReplayListPopup::Watch(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _listings.size()) {
        return;
    }
    Game::Replay::ReplayWatchRequest::Of(GetWorld()).Ask(_listings[static_cast<std::size_t>(index)].File);
}

} // namespace Screens

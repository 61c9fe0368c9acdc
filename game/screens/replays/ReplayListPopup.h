#pragma once

#include "engine/core/Object.h"
#include "game/replay/ReplayListing.h"
#include "game/ui/popups/Popup.h"

#include <vector>

namespace Engine::UI {
class ScrollList;
}

namespace Screens {

// The last matches kept as replays, opened from the lobby: newest first in the
// recycling "List" of ReplayListRow cells, "TextEmpty" when none is kept, and
// "ButtonClose". A row's press asks the main loop to watch that replay; the list
// stays open under it and is read again each time the popup opens.
class ReplayListPopup final : public UI::Popup {
public:
    void Awake() override;
    void WhenEnabled() override;
    void Update() override;

    const std::vector<Game::Replay::ReplayListing>& Listings() const { return _listings; }
    void Watch(int index);

private:
    Engine::Ref<Engine::UI::ScrollList> _list;
    std::vector<Game::Replay::ReplayListing> _listings;
    bool _listStale = false;
};

} // namespace Screens

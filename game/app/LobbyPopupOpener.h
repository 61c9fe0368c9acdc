#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/popups/PopupType.h"

namespace App {

// Opens one popup whenever the lobby has loaded, so a screen can be looked at (or
// captured) over the real lobby with the run's services behind it: the ranking popup
// with the board the signed-in player shares, say. It waits a moment first, as a
// player would, for the answers the sign-in set off (the backend's check that turns
// the board on). Lives across the scenes.
class LobbyPopupOpener final : public Engine::Component {
public:
    static constexpr double SettleSeconds = 1.0;

    UI::PopupType Opens = UI::PopupType::Ranking;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine OpenSoon();

    Engine::Event<int>::Token _sceneToken = 0;
};

} // namespace App

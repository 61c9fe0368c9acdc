#pragma once

#include "game/ui/popups/NonClosablePopup.h"

namespace Game::Match {

// The last moment before play: when its presentation ends the match starts.
class BattleStartPopup : public UI::NonClosablePopup {
public:
    float PresentationSeconds = 1.5f;

    void WhenEnabled() override;
    // The end of the presentation: play starts and this closes.
    void GameStart();

private:
    Engine::Routine Presentation();
};

} // namespace Game::Match

#pragma once

#include "game/ui/popups/NonClosablePopup.h"

namespace Engine::UI {
class Text;
}

namespace Game::Match {

// Opens the match: the two sides meet, and when the presentation ends the start
// popup takes over. Its length is the presentation's; nothing else times it.
class BattleMatchingPopup : public UI::NonClosablePopup {
public:
    float PresentationSeconds = 2.5f;

    void Awake() override;
    void WhenEnabled() override;
    // The end of the presentation: this closes and the start popup opens.
    void SetStartPopup();

private:
    Engine::Routine Presentation();
    void ShowOpponent();

    Engine::UI::Text* _opponentText = nullptr;
};

} // namespace Game::Match

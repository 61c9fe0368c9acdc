#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Game::Match {

// The practice battle's own controls over the lane: the speed ("ButtonSpeed" steps
// through the speeds), "ButtonRestart" and "ButtonGiveUp"; and, when the match is
// over, "Summary" with the outcome, "ButtonAgain" and "ButtonLobby".
class PracticeHud final : public Engine::Component {
public:
    static PracticeHud* Instance(Engine::World& world);

    void Awake() override;

    void ShowSummary(bool isWin);

    void NextSpeed();
    // The match from its first second again, and giving it up: both presses of the
    // player's that a replay presses again.
    void Restart();
    void GiveUp();

private:
    void ShowSpeed();
    Engine::UI::Text* _speedText = nullptr;
};

} // namespace Game::Match

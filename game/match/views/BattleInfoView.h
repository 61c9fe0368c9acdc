#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

// A side's five heroes with their levels on the battle's info bar: the player's deck
// (`isMine`), or the opponent's five once it is readied.
class BattleInfoView final : public Engine::Component {
public:
    bool isMine = true;

    void Update() override;
    bool IsShown() const { return _shown; }

private:
    bool _shown = false;
};

} // namespace Game::Match

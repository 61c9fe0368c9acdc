#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

// Presses the summon row's cards and the spell from the keyboard, by the player's key
// bindings: a key does what a tap on that card or button does, so a press is recorded
// and refused the same way. Keys rest while a popup is up (pause, give-up) and during
// the tutorial, whose steps ask for particular taps.
class BattleKeys final : public Engine::Component {
public:
    void Update() override;

private:
    bool Listening() const;
    void PressCard(int slot) const;
    void PressSpell() const;
};

} // namespace Game::Match

#pragma once

#include "game/battle/units/UnitAnimationEvents.h"

namespace Game::Battle {

class King;

// On a King's animation node: forwards its clip events to the King above it. The end of
// a King's death clip needs nothing: a King is never pooled.
class KingAnimation : public UnitAnimationEvents {
protected:
    bool OnBattleEvent(Engine::NameId name) override;
    void FindUnit() override;

private:
    King* _king = nullptr;
};

} // namespace Game::Battle

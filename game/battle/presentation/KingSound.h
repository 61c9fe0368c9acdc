/*
 * Adds a long attack clip that obeys the same switch as the ordinary attack.
 */
#pragma once

#include "game/battle/presentation/FightSound.h"

namespace Game::Battle {

class KingSound : public FightSound {
public:
    std::string longAttackSound;

    void OnLongAttack() { PlayIf(playAttackSound, longAttackSound); }
};

} // namespace Game::Battle

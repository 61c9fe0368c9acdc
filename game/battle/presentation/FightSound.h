#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Game::Battle {

// A unit's attack, hit and death sounds, played where the unit stands (on its "Sound"
// node) through the sound manager's distance players. Clips are audio resource paths.
class FightSound : public Engine::Component {
public:
    bool playAttackSound = true;
    bool playAttackedSound = true;
    bool playDieSound = true;
    std::string attackSound;
    std::string attackedSound;
    std::string dieSound;

    void OnAttack() { PlayIf(playAttackSound, attackSound); }
    void OnAttacked() { PlayIf(playAttackedSound, attackedSound); }
    void OnDie() { PlayIf(playDieSound, dieSound); }
    // Hands back every distance player still under the node, before the unit is pooled.
    void ReturnSound();

protected:
    void PlayIf(bool flag, const std::string& clip);
};

} // namespace Game::Battle

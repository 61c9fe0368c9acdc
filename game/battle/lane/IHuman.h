#pragma once

#include "engine/core/Vec2.h"
#include "game/battle/session/DamageType.h"

namespace Game::Battle {

// What every unit that can be hit offers to the lane components, skills and spells.
class IHuman {
public:
    virtual ~IHuman() = default;

    // True when the hit was taken (false on a dead or invincible unit).
    virtual bool Attacked(float damage, DamageType type) = 0;
    virtual void Die(bool isWin) = 0;
    // The first enemy body entered the unit's empty attack range.
    virtual void NewInAttackRange() = 0;
    virtual bool IsLongAttack() const = 0;
    virtual Engine::Vec2 GetPosition() const = 0;

protected:
    IHuman() = default;
    IHuman(const IHuman&) = default;
    IHuman& operator=(const IHuman&) = default;
};

} // namespace Game::Battle

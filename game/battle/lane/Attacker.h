#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Game::Battle {

class IHuman;
class Sensor;

// A unit's attack value and reach; deals a hit to the closest enemy its sensor holds.
class Attacker : public Engine::Component {
public:
    float Damage = 0;

    void Awake() override;

    void Enabling(float damage, bool isXFlip, float attackLength);
    // A negative length restores the unit's own reach.
    void ChangeAttackLength(float attackLength);
    void NewInAttackRange();
    bool CheckAttack() const;
    bool NeedLongAttack() const;
    void SetDamage(float percent);
    // The unit that took the hit, or null when nothing was hit or the unit in reach did
    // not take it (dead or invincible).
    IHuman* MakeDamage();
    // As MakeDamage; a long attacker that is hit also gets longEffect played on it.
    IHuman* MakeDamageWithLongEffect(Engine::GameObject* longEffect);

    float GetOriginalAttack() const { return _originalAttack; }
    float GetAttackLength() const { return _attackLength; }
    Sensor& GetSensor() const { return *_attackSensor; }

private:
    IHuman* ClosestHuman() const;

    IHuman* _human = nullptr;
    Sensor* _attackSensor = nullptr;
    bool _isXFlip = false;
    float _originalAttackLength = 0;
    float _originalAttack = 0;
    float _attackLength = 0;
};

} // namespace Game::Battle

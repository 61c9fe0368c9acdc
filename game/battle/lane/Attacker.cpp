/*
 * Keeps a unit's attack value and reach and turns them into hits on the closest body its sensor
 * holds. Enabling stores the base values that SetDamage and ChangeAttackLength later work from, so
 * it has to run before them. The target is asked from the sensor at the moment of the hit and is
 * not remembered between calls.
 */
#include "game/battle/lane/Attacker.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/battle/lane/IHuman.h"
#include "game/battle/lane/Sensor.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace Game::Battle {

void Attacker::Awake()
{
    // May stay null, which NewInAttackRange allows for; the sensor is required because the other
    // methods use it unchecked.
    _human = GetComponent<IHuman>();
    Engine::GameObject* sensorNode = GetGameObject().Find("AttackCollider");
    _attackSensor = sensorNode ? sensorNode->GetComponent<Sensor>() : nullptr;
    if (!_attackSensor) {
        Engine::Fatal("unit '{}' has no sensor on its child 'AttackCollider'", GetGameObject().GetName());
    }
}

void Attacker::Enabling(float damage, bool isXFlip, float attackLength)
{
    // Base and current value are set together, so a unit enabled again drops an earlier SetDamage
    // change.
    Damage = _originalAttack = damage;
    _originalAttackLength = _attackLength = attackLength;
    _isXFlip = isXFlip;
    _attackSensor->SetSize(isXFlip, attackLength);
    _attackSensor->Enabling();
}

void Attacker::ChangeAttackLength(float attackLength)
{
    _attackLength = attackLength < 0 ? _originalAttackLength : attackLength;
    _attackSensor->SetSize(_isXFlip, _attackLength);
}

void Attacker::NewInAttackRange()
{
    if (_human) {
        _human->NewInAttackRange();
    }
}

bool Attacker::CheckAttack() const
{
    return _attackSensor->Have();
}

IHuman* Attacker::ClosestHuman() const
{
    Engine::GameObject* closest = _attackSensor->GetClosest();
    // Null when the sensor gives no object or the object has no IHuman, so callers have to check.
    return closest ? closest->GetComponent<IHuman>() : nullptr;
}

bool Attacker::NeedLongAttack() const
{
    if (!_attackSensor->Have()) {
        return false;
    }
    const IHuman* target = ClosestHuman();
    return target && target->IsLongAttack();
}

void Attacker::SetDamage(float percent)
{
    // Works from the base, so calls replace each other instead of adding up: base 40 with percent
    // 50 gives 60, and percent 0 gives 40 again.
    Damage = (1.0f + percent * 0.01f) * _originalAttack;
}

IHuman* Attacker::MakeDamage()
{
    return MakeDamageWithLongEffect(nullptr);
}

IHuman* Attacker::MakeDamageWithLongEffect(Engine::GameObject* longEffect)
{
    if (!_attackSensor->Have()) {
        return nullptr;
    }
    // A failure while the hit is dealt costs that hit only, never the attacker.
    try {
        IHuman* target = ClosestHuman();
        if (!target) {
            return nullptr;
        }
        const bool taken = target->Attacked(Damage, DamageType::Normal);
        if (longEffect && target->IsLongAttack()) {
            longEffect->GetTransform().SetPosition(target->GetPosition());
            // Switched off first so that an effect still active from an earlier hit is activated
            // afresh, already at its new position.
            longEffect->SetActive(false);
            longEffect->SetActive(true);
        }
        return taken ? target : nullptr;
    } catch (const std::exception& failure) {
        spdlog::warn("hit by '{}' lost: {}", GetGameObject().GetName(), failure.what());
        return nullptr;
    }
}

} // namespace Game::Battle

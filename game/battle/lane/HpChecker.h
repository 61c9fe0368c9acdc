#pragma once

#include "engine/core/Component.h"
#include "game/battle/session/DamageType.h"
#include "game/battle/session/IBattleEvents.h"

namespace Engine {
class BoxCollider;
class GameObject;
} // namespace Engine

namespace Game::Battle {

class AttackedEffector;
class HpSetter;
class IHuman;

// Takes a unit's hits, heals, defence and misses, shows their numbers and declares death.
class HpChecker : public Engine::Component {
public:
    void Awake() override;

    // `tag` names the unit in the battle's event reports.
    void SetEventTag(UnitTag tag) { _tag = tag; }
    void Enabling(float maxHp, bool isMine);
    // The remaining fraction of hit points; at 0 the unit has died inside this call.
    float Attacked(float damage, DamageType type);
    void Heal(float percent);
    void SetDefence(float percent);
    void Miss();
    void SetInvincible(bool isInvincible);

    float Hp() const;
    float GetDefence() const { return _defence; }
    HpSetter& GetHpSetter() const { return *_hpSetter; }

private:
    void ShowNumber(DamageType type, float number) const;

    IHuman* _human = nullptr;
    Engine::BoxCollider* _bodyCollider = nullptr;
    AttackedEffector* _effector = nullptr;
    Engine::GameObject* _damageTextPos = nullptr;
    HpSetter* _hpSetter = nullptr;
    float _defence = 0;
    bool _isMine = false;
    UnitTag _tag;
};

} // namespace Game::Battle

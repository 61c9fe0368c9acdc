#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/battle/lane/IHuman.h"

namespace Engine {
class GameObject;
}

namespace Game::Battle {

class AnimationTrigger;
class Attacker;
class HpCheckerWithSlider;
class HpSlider;
class KingSound;
class SideSelector;

enum class KingStatus { Standing = 0, Invincible = 1, Dead = 2 };

// A side's King at its end of the lane: never moves, attacks heroes in reach, may turn
// invincible once per match when its hit points run low, and ends the match by dying.
// A scene object, never pooled.
class King : public Engine::Component, public IHuman {
public:
    // Set in the scene: the player's King or the opponent's.
    bool IsMine = false;

    void Awake() override;
    // Registers with the unit registry and runs Set().
    void Start() override;
    void Set();

    // IHuman
    bool Attacked(float damage, DamageType type) override;
    void Die(bool isWin) override;
    void NewInAttackRange() override;
    bool IsLongAttack() const override { return false; }
    Engine::Vec2 GetPosition() const override;

    void Victory() { Die(true); }
    void HpUnderInvincibleThreshold();

    // Animation events.
    void MakeDamage();
    void AttackMotionEnd();

    float GetHp() const;
    void SetInvincible(bool isPossible) { _canUseInvincible = isPossible; }
    bool CanUseInvincible() const { return _canUseInvincible; }
    KingStatus GetStatus() const { return _status; }
    bool IsAttacking() const { return _isAttacking; }

    // The on-screen slider; the scene gives it before the King starts.
    void SetHpSlider(HpSlider* slider) { _hpSlider = slider; }
    Attacker& GetAttacker() const { return *_attacker; }
    HpCheckerWithSlider& GetHpChecker() const { return *_hpCheckerWithSlider; }
    AnimationTrigger& GetAnimation() const { return *_animation; }

private:
    void Attack();
    void Idle();
    Engine::Routine InvincibleRoutine();

    HpSlider* _hpSlider = nullptr;
    KingSound* _sound = nullptr;
    Attacker* _attacker = nullptr;
    HpCheckerWithSlider* _hpCheckerWithSlider = nullptr;
    AnimationTrigger* _animation = nullptr;
    SideSelector* _sideSelector = nullptr;
    Engine::GameObject* _longAttackEffect = nullptr;
    KingStatus _status = KingStatus::Standing;
    bool _canUseInvincible = false;
    bool _isAttacking = false;
};

} // namespace Game::Battle

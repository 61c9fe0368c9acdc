#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace Engine {
class Animator;
}

namespace Game::Battle {

// Drives a unit's animation parameters and owns its attack-speed changes. Attack clips
// play at "AttackSpeed", so the attack rhythm follows the speed set here.
class AnimationTrigger : public Engine::Component {
public:
    // An increased-speed period runs the attack clips this much faster per count.
    static constexpr float IncreasePerCount = 0.8f;

    void Awake() override;

    void Enabling(float attackSpeed);
    void Attack();
    void Attack(bool isLongAttack);
    void SkillAttack(const std::string& animationName);
    // True when an increased attack-speed period has just ended.
    bool AttackDone(bool needReset, bool adjustNow);
    void SkillFX(bool isStart, bool isTrigger, const std::string& animationName);
    void SetRun();
    void SetRunStop();
    void SetIdle();
    void Die(bool isWin);
    void DieMotionEnd();
    void SetAttackSpeed(float percent, bool adjustNow);
    void ChangeAttackSpeed(std::int32_t count, bool adjustNow);
    void Freeze();
    void FreezeDone();

    float GetAttackSpeed() const { return _attackSpeed; }
    std::int32_t GetAttackSpeedIncreaseCount() const { return _attackSpeedIncreaseCount; }
    Engine::Animator& GetAnimator() const { return *_animator; }

private:
    Engine::Animator* _animator = nullptr;
    float _attackSpeed = 1;
    float _originalAttackSpeed = 1;
    std::int32_t _attackSpeedIncreaseCount = 0;
};

} // namespace Game::Battle

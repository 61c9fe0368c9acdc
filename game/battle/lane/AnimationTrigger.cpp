/*
 * Translates a unit's actions into animator parameters and keeps the attack speed beside them.
 * Awake must find the animator before any other method runs, and Enabling begins each life of a
 * pooled unit. Two speeds are held: the original, from which every change is worked out, and the
 * current one, which can differ from the animator's during a freeze or after a change made without
 * adjustNow. A raised-speed period is a count that ChangeAttackSpeed sets and AttackDone runs
 * down.
 */
#include "game/battle/lane/AnimationTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Game::Battle {

namespace {

// The parameters of every unit's animator controller.
namespace Parameter {

// The methods reach these through the Parameter prefix because a bare Attack or Freeze inside the
// class would name the member function.
const Engine::NameId IsDied = Engine::NameId::Of("IsDied");
const Engine::NameId IsVictory = Engine::NameId::Of("IsVictory");
const Engine::NameId AttackSpeed = Engine::NameId::Of("AttackSpeed");
const Engine::NameId StackedAttack = Engine::NameId::Of("StackedAttack");
const Engine::NameId Attack = Engine::NameId::Of("Attack");
const Engine::NameId IsLong = Engine::NameId::Of("IsLong");
const Engine::NameId ShortAttackOption = Engine::NameId::Of("ShortAttackOption");
const Engine::NameId IsRunning = Engine::NameId::Of("IsRunning");
const Engine::NameId Idle = Engine::NameId::Of("Idle");
const Engine::NameId Freeze = Engine::NameId::Of("Freeze");

} // namespace Parameter

} // namespace

void AnimationTrigger::Awake()
{
    _animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
    if (!_animator) {
        Engine::Fatal("unit '{}' has no animator", GetGameObject().GetName());
    }
}

void AnimationTrigger::Enabling(float attackSpeed)
{
    _animator->SetEnabled(true);
    // A pooled unit comes back in its death pose: start again from the default state.
    _animator->Rebind();
    _animator->SetBool(Parameter::IsDied, false);
    _animator->SetBool(Parameter::IsVictory, false);
    _animator->SetFloat(Parameter::AttackSpeed, attackSpeed);
    // The original stays fixed until the next Enabling, while the current speed moves.
    _attackSpeed = _originalAttackSpeed = attackSpeed;
    // Drops a raised-speed period left over from the unit's previous life.
    _attackSpeedIncreaseCount = 0;
}

void AnimationTrigger::Attack()
{
    // Stays true until AttackDone or Die clears it.
    _animator->SetBool(Parameter::StackedAttack, true);
    _animator->SetTrigger(Parameter::Attack);
}

void AnimationTrigger::Attack(bool isLongAttack)
{
    _animator->SetBool(Parameter::IsLong, isLongAttack);
    if (!isLongAttack) {
        // Only a short attack draws from the world's random source; adding or removing a draw here
        // changes the numbers later callers get.
        _animator->SetInteger(Parameter::ShortAttackOption, GetWorld().GetRandom().Range(0, 1));
    }
    Attack();
}

void AnimationTrigger::SkillAttack(const std::string& animationName)
{
    _animator->SetBool(Parameter::StackedAttack, true);
    _animator->SetTrigger(animationName);
}

// Each call uses up one count of a raised-speed period. From 3, two calls return false and leave
// 2, then 1; the third reaches 0, restores the original speed and returns true. With needReset the
// period ends at once, whatever is left. Outside a period the speed is not touched.
bool AnimationTrigger::AttackDone(bool needReset, bool adjustNow)
{
    _animator->SetBool(Parameter::StackedAttack, false);
    if (_attackSpeedIncreaseCount == 0) {
        return false;
    }
    if (needReset) {
        _attackSpeedIncreaseCount = 0;
    } else if (--_attackSpeedIncreaseCount != 0) {
        return false;
    }
    SetAttackSpeed(100, adjustNow);
    return true;
}

void AnimationTrigger::SkillFX(bool isStart, bool isTrigger, const std::string& animationName)
{
    if (!isTrigger) {
        _animator->SetBool(animationName, isStart);
    } else if (isStart) {
        // A trigger fires once and has nothing to switch off, so the end call is ignored; a bool
        // effect needs both calls.
        _animator->SetTrigger(animationName);
    }
}

void AnimationTrigger::SetRun()
{
    _animator->SetBool(Parameter::IsRunning, true);
}

void AnimationTrigger::SetRunStop()
{
    _animator->SetBool(Parameter::IsRunning, false);
}

void AnimationTrigger::SetIdle()
{
    _animator->SetTrigger(Parameter::Idle);
}

void AnimationTrigger::Die(bool isWin)
{
    _animator->SetBool(isWin ? Parameter::IsVictory : Parameter::IsDied, true);
    _animator->SetBool(Parameter::StackedAttack, false);
}

void AnimationTrigger::DieMotionEnd()
{
    // Stays disabled until Enabling switches it on again for the next life.
    _animator->SetEnabled(false);
}

void AnimationTrigger::SetAttackSpeed(float percent, bool adjustNow)
{
    // A percentage of the original speed, so repeated changes do not pile up: with an original of
    // 1.2, 150 gives 1.8 and 100 gives 1.2 again.
    _attackSpeed = percent * 0.01f * _originalAttackSpeed;
    if (adjustNow) {
        _animator->SetFloat(Parameter::AttackSpeed, _attackSpeed);
    }
}

void AnimationTrigger::ChangeAttackSpeed(std::int32_t count, bool adjustNow)
{
    // The count serves twice, as the length of the period in AttackDone calls and as the speed
    // factor: an original speed of 1 and a count of 3 give 1 * 3 * 0.8 = 2.4.
    _attackSpeedIncreaseCount = count;
    _attackSpeed = _originalAttackSpeed * static_cast<float>(count) * IncreasePerCount;
    if (adjustNow) {
        _animator->SetFloat(Parameter::AttackSpeed, _attackSpeed);
    }
}

void AnimationTrigger::Freeze()
{
    // Only the animator is set to zero. _attackSpeed keeps its value, so FreezeDone can bring it
    // back, along with any change stored meanwhile.
    _animator->SetFloat(Parameter::AttackSpeed, 0);
    _animator->SetBool(Parameter::Freeze, true);
}

void AnimationTrigger::FreezeDone()
{
    _animator->SetFloat(Parameter::AttackSpeed, _attackSpeed);
    _animator->SetBool(Parameter::Freeze, false);
}

} // namespace Game::Battle

/*
 * Moves one hero between Running, Standing, Freezing and Dead and keeps the lane components in
 * step with that status. A run begins only from Standing; an enemy in reach stops it and starts a
 * skill or an attack, whose clip events deal the damage and then choose between another attack and
 * running on. Dead is left only through Set, and a death has two parts: Die stops the hero's
 * activity at once, while DieMotionEnd gives up the object and the registration after the fall.
 */
#include "game/battle/units/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/Runner.h"
#include "game/battle/presentation/FightSound.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/BattleSession.h"
#include "game/battle/session/Striker.h"
#include "game/battle/skills/BuffStacker.h"
#include "game/battle/skills/SkillInvoker.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/KillMission.h"
#include "game/ui/pools/ObjectPool.h"

namespace Game::Battle {

Character::Character()
    : _buffStacker(std::make_unique<BuffStacker>())
{
}

// Defined here because the header only forward-declares BuffStacker, and unique_ptr needs the
// complete type to delete it.
Character::~Character() = default;

void Character::AfterSpawnFade()
{
    if (IsDie()) {
        return;
    }
    // The spawn skill is asked first, so it gets its chance even when an attack began during the
    // fade.
    if (_skill->CheckSkill(Meta::SkillCondition::Spawn) || _isAttacking || _isSkillAttacking) {
        return;
    }
    SetRun();
}

Engine::Vec2 Character::GetPosition() const
{
    return GetTransform().GetPosition();
}

float Character::Hp() const
{
    return _hpChecker->Hp();
}

void Character::SetRun()
{
    if (_status != CharacterStatus::Standing) {
        return;
    }
    _status = CharacterStatus::Running;
    _runner->SetRun();
    _animation->SetRun();
}

void Character::SetRunStop(bool isDead)
{
    // Die sets Dead before calling this with isDead true, so a Dead hero gets past the guard only
    // then, and it keeps its status.
    if (_status == CharacterStatus::Standing || (_status == CharacterStatus::Dead && !isDead)) {
        return;
    }
    _runner->SetRunStop(!isDead);
    _animation->SetRunStop();
    if (!isDead) {
        _status = CharacterStatus::Standing;
    }
}

void Character::NewInAttackRange()
{
    if (IsDie() || _status == CharacterStatus::Freezing || _isAttacking || _isSkillAttacking) {
        return;
    }
    if (_status == CharacterStatus::Running) {
        SetRunStop(false);
    }
    if (_skill->CheckSkill(Meta::SkillCondition::MeetEnemy)) {
        return;
    }
    Attack();
}

void Character::Attack()
{
    _isAttacking = true;
    _animation->Attack();
    _sound->OnAttack();
}

void Character::Idle()
{
    _isAttacking = false;
    _isSkillAttacking = false;
    _animation->SetIdle();
}

void Character::MakeDamage()
{
    const StrikeScope strike(GetWorld(), Striker::OfUnit(Tag()));
    // _isAttacking wins when both flags are set. That happens after a skill attack ends with an
    // enemy still in range: Attack sets this flag without clearing the other, and the next strike
    // is a plain one.
    if (_isAttacking) {
        if (const IHuman* target = _attacker->MakeDamage()) {
            _effects.ShowHit(_characterClass, _isMine, target->GetPosition());
        }
    } else if (_isSkillAttacking) {
        _skill->AttackToTarget(_attacker->Damage);
    }
}

void Character::AttackMotionEnd()
{
    if (IsDie() || _status == CharacterStatus::Freezing) {
        return;
    }
    const bool enemyInRange = _attacker->CheckAttack();
    if (_animation->AttackDone(!enemyInRange, true)) {
        _skill->CheckSkillEnd();
    }
    if (enemyInRange) {
        Attack();
        return;
    }
    // Once the match is over the hero does not run on, but Idle still clears both flags; otherwise
    // CanAttackStatus(false) would go on refusing.
    if (!BattleSession::Of(GetWorld()).IsGameOver) {
        SetRun();
    }
    Idle();
}

void Character::SkillAttack(const std::string& skillAnimation)
{
    if (IsDie() || _status == CharacterStatus::Freezing) {
        return;
    }
    if (_status == CharacterStatus::Running) {
        SetRunStop(false);
    }
    _isSkillAttacking = true;
    _animation->SkillAttack(skillAnimation);
}

bool Character::Attacked(float damage, DamageType type)
{
    if (IsDie()) {
        return false;
    }
    _sound->OnAttacked();
    // Damage over time does not count as the first attack. The Hp check below runs for every
    // damage type, and the result is true even when this hit kills.
    if (type != DamageType::Dot) {
        _skill->CheckSkill(Meta::SkillCondition::FirstAttacked);
    }
    const float fraction = _hpChecker->Attacked(damage, type);
    _skill->CheckSkill(Meta::SkillCondition::Hp, fraction);
    return true;
}

void Character::Heal(float percent)
{
    if (!IsDie()) {
        _hpChecker->Heal(percent);
    }
}

void Character::SpawnSkillFX(bool isPlay, Meta::ParticleType effectName)
{
    _effects.ShowSkillFX(isPlay, effectName);
}

void Character::ChangeAttackLength(float length)
{
    _attacker->ChangeAttackLength(length);
}

void Character::ChangeAttackSpeed(int count)
{
    _animation->ChangeAttackSpeed(count, _status != CharacterStatus::Freezing);
}

void Character::SkillFX(bool isPlay, bool isTrigger, const std::string& animationName)
{
    _animation->SkillFX(isPlay, isTrigger, animationName);
}

bool Character::CanAttackStatus(bool isSeries) const
{
    if (IsDie() || _status == CharacterStatus::Freezing) {
        return false;
    }
    return isSeries || (!_isAttacking && !_isSkillAttacking);
}

void Character::Die(bool isWin)
{
    if (IsDie()) {
        return;
    }
    _sound->OnDie();
    // The old status is kept for the switch. Dead is set before the clean-up, so calls that reach
    // the hero from there, such as Attacked, Heal or a second Die, return at once.
    const CharacterStatus previous = _status;
    _status = CharacterStatus::Dead;
    if (_isPoisoned) {
        StopRoutine(_poisonRoutine);
        DotDamageDone();
    }
    switch (previous) {
    case CharacterStatus::Freezing:
        _runner->OutFromLine();
        // Passing true stops the freeze timers and effects but leaves the status Dead.
        FreezeDone(true);
        break;
    case CharacterStatus::Standing:
        _runner->OutFromLine();
        break;
    case CharacterStatus::Running:
        SetRunStop(true);
        break;
    case CharacterStatus::Dead:
        break;
    }
    _animation->Die(isWin);
    _buffStacker->Clear();
    _skill->CheckSkillEnd();
    _effects.StopSkillFX();
    // The bar and what the hero wears go at once; the body plays its fall.
    _effects.PutAway();
    _wornEffects->SetActive(false);
    _hpChecker->GetHpSetter().Show(false);
    BattleEvents::Of(GetWorld()).Died(Tag(), isWin);
    CountHeroDeath(_isMine);
}

void Character::DieMotionEnd()
{
    _sound->ReturnSound();
    if (UI::ObjectPool* pool = UI::ObjectPool::Instance(GetWorld())) {
        pool->CharacterUseDone(GetGameObject());
    } else {
        GetGameObject().SetActive(false);
    }
    // _isMine and _identifier still name this summon, since only Set overwrites them.
    CharacterHolder::Instance(GetWorld()).Remove(_isMine, _identifier);
    _animation->DieMotionEnd();
    CharacterHolder::Instance(GetWorld()).AimButton().StopFollow(GetGameObject());
}

} // namespace Game::Battle

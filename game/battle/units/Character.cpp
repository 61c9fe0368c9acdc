#include "game/battle/units/Character.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/ObjectFollower.h"
#include "game/battle/lane/Runner.h"
#include "game/battle/lane/SideSelector.h"
#include "game/battle/presentation/FightSound.h"
#include "game/battle/presentation/FlashColorSetter.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/BattleSession.h"
#include "game/battle/skills/BuffStacker.h"
#include "game/battle/skills/SkillInvoker.h"
#include "game/battle/stats/StatCalculator.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/KillMission.h"
#include "game/battle/units/SkillLaneSlot.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/SkillRepository.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/pools/SpritePool.h"

namespace Game::Battle {

namespace {

// A hero whose reach is beyond this is answered by a King's long attack.
constexpr float LongAttackerLength = 2.5f;

} // namespace

Character::Character()
    : _buffStacker(std::make_unique<BuffStacker>())
{
}

Character::~Character() = default;

void Character::Awake()
{
    Engine::GameObject& root = GetGameObject();
    _sound = &root.FindRequired("Sound").GetOrAddComponent<FightSound>();
    _animation = &root.GetOrAddComponent<AnimationTrigger>();
    _attacker = &root.GetOrAddComponent<Attacker>();
    _sideSelector = &root.GetOrAddComponent<SideSelector>();
    _skill = &root.GetOrAddComponent<SkillInvoker>();
    _flashColorSetter = &root.FindRequired("Character").GetOrAddComponent<FlashColorSetter>();

    UI::ObjectPool* pool = UI::ObjectPool::Instance(GetWorld());
    _objectFollower = pool ? &pool->GetObjectFollower<ObjectFollower>()
                           : &GetWorld().CreateObject("follower").AddComponent<ObjectFollower>();
    _objectFollower->SetFollowTarget(root);
    Engine::GameObject& follower = _objectFollower->GetGameObject();
    follower.SetActive(false);
    _effects.SetAnchor(follower);

    _runner = &root.GetOrAddComponent<Runner>();
    _runner->SetFxParent(follower);

    _hpChecker = &root.GetOrAddComponent<HpChecker>();
    Engine::GameObject& hpFrame = root.FindRequired("HpFrame");
    hpFrame.SetParent(&follower);
    hpFrame.SetActive(false);
}

void Character::Set(bool isMine, std::int32_t identifier, int star, int level, const Meta::CharacterMeta& meta)
{
    _identifier = identifier;
    _isAttacking = false;
    _isSkillAttacking = false;
    _isMine = isMine;
    _characterId = meta.Id;
    _characterClass = meta.Class;
    _status = CharacterStatus::Standing;
    _isLongAttacker = meta.Length > LongAttackerLength;

    _objectFollower->SetPosAndActivate();
    _animation->Enabling(meta.AttackSpeed);
    _runner->Enabling(isMine, meta.MoveSpeed);
    const float attack = StatCalculator::GetAttack(isMine, meta.Id, level, star);
    _attacker->Enabling(attack, !isMine, meta.Length);
    const float hp = StatCalculator::GetHp(isMine, meta.Id, level, star);
    _hpChecker->SetEventTag(Tag());
    _hpChecker->Enabling(hp, isMine);
    _sideSelector->Enabling(isMine);
    ISkillLane* lane = SkillLaneSlot::Of(GetWorld());
    const Meta::SkillMeta* skill = lane && meta.Skill != 0 ? &Meta::SkillRepository::Get(meta.Skill) : nullptr;
    _skill->Set(star, skill, *this, isMine, lane ? *lane : SkillLaneSlot::None());

    Engine::GameObject& frame = _hpChecker->GetHpSetter().GetGameObject();
    if (auto* frameSprite = frame.GetComponent<Engine::SpriteRenderer>()) {
        frameSprite->Sprite = UI::SpritePool::GetHpBar(star);
    }
    if (Engine::GameObject* levelNode = frame.Find("ImageLevel")) {
        if (auto* levelSprite = levelNode->GetComponent<Engine::SpriteRenderer>()) {
            levelSprite->Sprite = UI::SpritePool::GetLevel(level);
        }
    }

    BattleEvents::Of(GetWorld()).Spawned(Tag(), meta.Id, star, level, attack, hp);
    CharacterHolder::Instance(GetWorld()).Add(isMine, identifier, *this);

    if (ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld())) {
        spawner->SpawnAboveUI(Meta::ParticleType::HeroSummon, GetGameObject());
    }
    _flashColorSetter->PlaySpawnEffect([this] { AfterSpawnFade(); });
}

void Character::AfterSpawnFade()
{
    if (IsDie()) {
        return;
    }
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
    if (_isAttacking) {
        _attacker->MakeDamage();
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
    const CharacterStatus previous = _status;
    _status = CharacterStatus::Dead;
    if (_isPoisoned) {
        StopRoutine(_poisonRoutine);
        DotDamageDone();
    }
    switch (previous) {
    case CharacterStatus::Freezing:
        _runner->OutFromLine();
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
    _objectFollower->Clear(isWin);
    _skill->CheckSkillEnd();
    _effects.StopSkillFX();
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
    CharacterHolder::Instance(GetWorld()).Remove(_isMine, _identifier);
    _animation->DieMotionEnd();
    CharacterHolder::Instance(GetWorld()).AimButton().StopFollow(GetGameObject());
}

} // namespace Game::Battle

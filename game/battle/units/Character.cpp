#include "game/battle/units/Character.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/core/BattleEvents.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/CharacterHolder.h"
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
#include "game/battle/skills/BuffKind.h"
#include "game/battle/skills/BuffStacker.h"
#include "game/battle/skills/SkillInvoker.h"
#include "game/battle/stats/StatCalculator.h"
#include "game/battle/units/SkillLaneSlot.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/SkillRepository.h"
#include "game/save/ProgressRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/widgets/CameraDrag.h"

#include <algorithm>
#include <cmath>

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
    if (!BattleManager::IsGameOver(GetWorld())) {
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

void Character::AddBuff(int id, Meta::SkillType skillType, float amount)
{
    if (IsDie()) {
        return;
    }
    _buffStacker->AddBuff(id, skillType, static_cast<std::int32_t>(std::lround(amount)));
    const auto percent = static_cast<float>(_buffStacker->Get(skillType));
    if (skillType == Meta::SkillType::DefenceBuff) {
        // The hero holds its guard: no new attack and no running on until the buff ends.
        if (_status == CharacterStatus::Running) {
            SetRunStop(false);
        }
        _isAttacking = true;
    }
    ApplyBuff(skillType, percent);
}

void Character::RemoveBuff(int id, Meta::SkillType skillType)
{
    if (!_buffStacker->RemoveBuff(id, skillType) || IsDie()) {
        return;
    }
    const auto left = static_cast<float>(std::max(_buffStacker->Get(skillType), 0));
    if (skillType == Meta::SkillType::DefenceBuff) {
        _isAttacking = false;
        ApplyBuff(skillType, left);
        if (_status == CharacterStatus::Freezing) {
            _animation->Freeze();
        } else if (_status == CharacterStatus::Standing) {
            AttackMotionEnd();
        }
        return;
    }
    // Speeds fall back to the row's own when no buff of the kind is left.
    const bool isSpeed = skillType == Meta::SkillType::MoveSpeedBuff || skillType == Meta::SkillType::AttackSpeedBuff;
    ApplyBuff(skillType, isSpeed && left == 0 ? 100.0f : left);
}

void Character::ApplyBuff(Meta::SkillType skillType, float percent)
{
    switch (skillType) {
    case Meta::SkillType::DefenceBuff:
        _hpChecker->SetDefence(percent);
        return;
    case Meta::SkillType::MoveSpeedBuff:
        _runner->SetRunSpeed(percent);
        return;
    case Meta::SkillType::AttackSpeedBuff:
        _animation->SetAttackSpeed(percent, _status != CharacterStatus::Freezing);
        return;
    case Meta::SkillType::AttackBuff:
        _attacker->SetDamage(percent);
        return;
    default:
        BuffKindIndex(skillType); // fails with the fixed text for a kind that is no buff
        return;
    }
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

Engine::GameObject* Character::SpawnOnFollower(Meta::ParticleType type) const
{
    ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld());
    return spawner ? &spawner->Spawn(type, _objectFollower->GetGameObject()) : nullptr;
}

void Character::StopEffect(Meta::ParticleType type, Engine::GameObject* effect) const
{
    ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld());
    if (effect && spawner) {
        spawner->StopParticleAndTurnBack(type, *effect);
    }
}

void Character::SpawnSkillFX(bool isPlay, Meta::ParticleType effectName)
{
    if (const auto shown = _skillFx.find(effectName); shown != _skillFx.end()) {
        StopEffect(effectName, shown->second);
        _skillFx.erase(shown);
    }
    if (isPlay) {
        if (Engine::GameObject* effect = SpawnOnFollower(effectName)) {
            _skillFx.emplace(effectName, effect);
        }
    }
}

void Character::Freeze(float time, bool)
{
    if (IsDie()) {
        return;
    }
    if (_status == CharacterStatus::Running) {
        SetRunStop(false);
    }
    _status = CharacterStatus::Freezing;
    _animation->Freeze();
    if (Engine::GameObject* effect = SpawnOnFollower(Meta::ParticleType::IceStormStun)) {
        effect->SetActive(true);
        _freezeEffects.push_back(effect);
    }
    BattleEvents::Of(GetWorld()).Frozen(Tag(), time);
    _freezeTimers.push_back(StartRoutine(FreezeRoutine(time)));
}

Engine::Routine Character::FreezeRoutine(float time)
{
    co_await Wait(time);
    if (IsDie()) {
        co_return;
    }
    FreezeDone(false);
    if (_attacker->CheckAttack()) {
        NewInAttackRange();
    } else {
        SetRun();
    }
}

void Character::FreezeDone(bool isDead)
{
    // The first timer to end thaws the hero; the later ones of the same freeze are void.
    for (const Engine::RoutineHandle timer : _freezeTimers) {
        StopRoutine(timer);
    }
    _freezeTimers.clear();
    if (!isDead) {
        _status = CharacterStatus::Standing;
        _animation->FreezeDone();
    }
    for (Engine::GameObject* effect : _freezeEffects) {
        StopEffect(Meta::ParticleType::IceStormStun, effect);
    }
    _freezeEffects.clear();
}

void Character::DotAttacked(float dot, float interval, int time)
{
    if (_isPoisoned) {
        StopRoutine(_poisonRoutine);
        DotDamageDone();
    }
    _poisonRoutine = StartRoutine(DotRoutine(dot, interval, time));
}

Engine::Routine Character::DotRoutine(float dot, float interval, int time)
{
    _isPoisoned = true;
    _poisonEffect = SpawnOnFollower(Meta::ParticleType::PoisonDamage);
    for (;;) {
        if (time <= 0) {
            DotDamageDone();
            co_return;
        }
        --time;
        Attacked(dot, DamageType::Dot);
        if (IsDie()) {
            co_await Engine::NextFrame();
            DotDamageDone();
            co_return;
        }
        co_await Wait(interval);
    }
}

void Character::DotDamageDone()
{
    if (!_isPoisoned) {
        return;
    }
    StopEffect(Meta::ParticleType::PoisonDamage, _poisonEffect);
    _poisonEffect = nullptr;
    _isPoisoned = false;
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
    for (const auto& [type, effect] : _skillFx) {
        StopEffect(type, effect);
    }
    _skillFx.clear();
    BattleEvents::Of(GetWorld()).Died(Tag(), isWin);
    if (!_isMine) {
        Save::UserDB::Mission().Do(Meta::MissionType::KillEnemy, 1);
    }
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
    if (UI::CameraDrag* camera = UI::CameraDrag::Instance(GetWorld())) {
        camera->StopFollow(GetGameObject());
    }
}

} // namespace Game::Battle

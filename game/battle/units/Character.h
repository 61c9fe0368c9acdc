#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/battle/units/IHuman.h"
#include "game/meta/Enums.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Meta {
struct CharacterMeta;
}

namespace Engine {
class GameObject;
}

namespace Game::Battle {

class AnimationTrigger;
class Attacker;
class BuffStacker;
class FightSound;
class FlashColorSetter;
class HpChecker;
class ObjectFollower;
class Runner;
class SideSelector;
class SkillInvoker;

enum class CharacterStatus { Running = 0, Standing = 1, Dead = 2, Freezing = 3 };

// One hero on the lane, of either side: the hero state machine over the lane components.
// The attack rhythm follows the animation clip events (MakeDamage, AttackMotionEnd);
// timers exist only for freezes, damage over time and the spawn fade.
// The object is pooled: it is built once (Awake) and set up again by Set for each summon.
class Character : public Engine::Component, public IHuman {
public:
    Character();
    ~Character() override;

    void Awake() override;

    void Set(bool isMine, std::int32_t identifier, int star, int level, const Meta::CharacterMeta& meta);

    // IHuman
    bool Attacked(float damage, DamageType type) override;
    void Die(bool isWin) override;
    void NewInAttackRange() override;
    bool IsLongAttack() const override { return _isLongAttacker; }
    Engine::Vec2 GetPosition() const override;

    void Victory() { Die(true); }

    // Animation events.
    void MakeDamage();
    void AttackMotionEnd();
    void DieMotionEnd();

    // For skills.
    void SkillAttack(const std::string& skillAnimation);
    void Heal(float percent);
    void AddBuff(int id, Meta::SkillType skillType, float amount);
    void RemoveBuff(int id, Meta::SkillType skillType);
    void ChangeAttackLength(float length);
    void ChangeAttackSpeed(int count);
    void SkillFX(bool isPlay, bool isTrigger, const std::string& animationName);
    void SpawnSkillFX(bool isPlay, Meta::ParticleType effectName);

    // For spells. isFirst has no effect on a hero.
    void Freeze(float time, bool isFirst);
    void DotAttacked(float dot, float interval, int time);

    // Neither Dead nor Freezing and, unless isSeries, not in an attack or skill attack.
    bool CanAttackStatus(bool isSeries) const;

    float Hp() const;
    bool IsDie() const { return _status == CharacterStatus::Dead; }
    CharacterStatus GetStatus() const { return _status; }
    bool IsMine() const { return _isMine; }
    bool IsPoisoned() const { return _isPoisoned; }
    bool IsAttacking() const { return _isAttacking; }
    bool IsSkillAttacking() const { return _isSkillAttacking; }
    std::int32_t Identifier() const { return _identifier; }
    std::int32_t CharacterId() const { return _characterId; }
    Meta::CharacterClass CharacterClass() const { return _characterClass; }

    Attacker& GetAttacker() const { return *_attacker; }
    HpChecker& GetHpChecker() const { return *_hpChecker; }
    Runner& GetRunner() const { return *_runner; }
    AnimationTrigger& GetAnimation() const { return *_animation; }
    SkillInvoker& GetSkill() const { return *_skill; }
    BuffStacker& GetBuffStacker() const { return *_buffStacker; }
    ObjectFollower& GetFollower() const { return *_objectFollower; }

private:
    void SetRun();
    void SetRunStop(bool isDead);
    void Attack();
    void Idle();
    void FreezeDone(bool isDead);
    void DotDamageDone();
    void ApplyBuff(Meta::SkillType skillType, float percent);
    void AfterSpawnFade();
    Engine::Routine FreezeRoutine(float time);
    Engine::Routine DotRoutine(float dot, float interval, int time);

    FightSound* _sound = nullptr;
    Attacker* _attacker = nullptr;
    HpChecker* _hpChecker = nullptr;
    Runner* _runner = nullptr;
    AnimationTrigger* _animation = nullptr;
    SideSelector* _sideSelector = nullptr;
    SkillInvoker* _skill = nullptr;
    FlashColorSetter* _flashColorSetter = nullptr;
    ObjectFollower* _objectFollower = nullptr;
    CharacterStatus _status = CharacterStatus::Standing;
    bool _isMine = false;
    std::int32_t _identifier = 0;
    bool _isAttacking = false;
    bool _isSkillAttacking = false;
    Engine::GameObject* _freezeEffect = nullptr;
    Engine::GameObject* _poisonEffect = nullptr;
    bool _isPoisoned = false;
    std::int32_t _characterId = 0;
    Meta::CharacterClass _characterClass = Meta::CharacterClass::Melee;
    bool _isLongAttacker = false;
    std::unique_ptr<BuffStacker> _buffStacker;
    std::map<Meta::ParticleType, Engine::GameObject*> _skillFx;
    float _baseAttack = 0;
};

} // namespace Game::Battle

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/battle/lane/IHuman.h"
#include "game/battle/session/IBattleEvents.h"
#include "game/battle/skills/ISkillUnit.h"
#include "game/battle/units/HeroEffects.h"
#include "game/meta/Enums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Meta {
struct CharacterMeta;
}

namespace Game::Battle {

class AnimationTrigger;
class Attacker;
class BuffStacker;
class FightSound;
class FlashColorSetter;
class HpChecker;
class Runner;
class SideSelector;
class SkillInvoker;

enum class CharacterStatus { Running = 0, Standing = 1, Dead = 2, Freezing = 3 };

// One hero on the lane, of either side: the hero state machine over the lane components.
// The attack rhythm follows the animation clip events (MakeDamage, AttackMotionEnd);
// timers exist only for freezes, damage over time and the spawn fade.
// The object is pooled: it is built once (Awake) and set up again by Set for each summon.
// Character.cpp holds the state machine, CharacterSetup.cpp the building and the
// set-up per summon, CharacterBuffs.cpp the buffs and CharacterAilments.cpp freezes
// and damage over time; the effects are HeroEffects'.
class Character : public Engine::Component, public IHuman, public ISkillUnit {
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

    // ISkillUnit: for skills and spells.
    void SkillAttack(const std::string& skillAnimation) override;
    void Heal(float percent) override;
    void AddBuff(int id, Meta::SkillType skillType, float amount) override;
    void RemoveBuff(int id, Meta::SkillType skillType) override;
    void AttackedBySkill(float damage) override { Attacked(damage, DamageType::Skill); }
    void ChangeAttackLength(float length) override;
    void ChangeAttackSpeed(int count) override;
    void SkillFX(bool isPlay, bool isTrigger, const std::string& animationName) override;
    void SpawnSkillFX(bool isPlay, Meta::ParticleType effectName) override;
    // isFirst has no effect on a hero. A second freeze starts its own timer; the first
    // timer to end thaws the hero.
    void Freeze(float time, bool isFirst) override;
    // `time` hits of `dot`, the first at once, `interval` seconds apart. A new poison
    // replaces one still running.
    void DotAttacked(float dot, float interval, int time) override;

    // Neither Dead nor Freezing and, unless isSeries, not in an attack or skill attack.
    bool CanAttackStatus(bool isSeries) const;

    float Hp() const;
    bool IsDie() const override { return _status == CharacterStatus::Dead; }
    CharacterStatus GetStatus() const { return _status; }
    bool IsMine() const { return _isMine; }
    bool IsPoisoned() const { return _isPoisoned; }
    // When the freeze in force thaws and the poison running ends, on the world clock
    // (meaningful while Freezing and while IsPoisoned).
    double ThawTime() const { return _thawTime; }
    double PoisonEndTime() const { return _poisonEndTime; }
    bool IsAttacking() const { return _isAttacking; }
    bool IsSkillAttacking() const { return _isSkillAttacking; }
    std::int32_t Identifier() const override { return _identifier; }
    int Star() const { return _star; }
    int Level() const { return _level; }
    std::int32_t CharacterId() const override { return _characterId; }
    Meta::CharacterClass CharacterClass() const override { return _characterClass; }

    Attacker& GetAttacker() const { return *_attacker; }
    HpChecker& GetHpChecker() const { return *_hpChecker; }
    Runner& GetRunner() const { return *_runner; }
    AnimationTrigger& GetAnimation() const { return *_animation; }
    SkillInvoker& GetSkill() const { return *_skill; }
    BuffStacker& GetBuffStacker() const { return *_buffStacker; }
    // The node under the hero that carries its footsteps and effects.
    Engine::GameObject& GetWornEffects() const { return *_wornEffects; }
    std::size_t FreezeEffectCount() const { return _effects.FreezeEffectCount(); }
    bool HasSkillFX(Meta::ParticleType type) const { return _effects.HasSkillFX(type); }

private:
    void SetRun();
    void SetRunStop(bool isDead);
    void Attack();
    void Idle();
    void FreezeDone(bool isDead);
    void DotDamageDone();
    void ApplyBuff(Meta::SkillType skillType, float percent);
    void AfterSpawnFade();
    UnitTag Tag() const { return UnitTag::Hero(_isMine, _identifier); }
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
    Engine::GameObject* _wornEffects = nullptr;
    CharacterStatus _status = CharacterStatus::Standing;
    bool _isMine = false;
    std::int32_t _identifier = 0;
    int _star = 1;
    int _level = 1;
    bool _isAttacking = false;
    bool _isSkillAttacking = false;
    // One timer per freeze still in force.
    std::vector<Engine::RoutineHandle> _freezeTimers;
    Engine::RoutineHandle _poisonRoutine;
    bool _isPoisoned = false;
    double _thawTime = 0;
    double _poisonEndTime = 0;
    std::int32_t _characterId = 0;
    Meta::CharacterClass _characterClass = Meta::CharacterClass::Melee;
    bool _isLongAttacker = false;
    std::unique_ptr<BuffStacker> _buffStacker;
    HeroEffects _effects;
};

} // namespace Game::Battle

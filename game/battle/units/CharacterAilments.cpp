#include "engine/core/World.h"
#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/units/Character.h"

#include <algorithm>

// Freezes and damage over time: the timers that hold a hero still or hurt it on its own.
namespace Game::Battle {

void Character::Freeze(float time, bool)
{
    if (IsDie()) {
        return;
    }
    if (_status == CharacterStatus::Running) {
        SetRunStop(false);
    }
    // The first timer to end thaws the hero.
    const double thaw = GetWorld().GetClock().Time() + time;
    _thawTime = _status == CharacterStatus::Freezing ? std::min(_thawTime, thaw) : thaw;
    _status = CharacterStatus::Freezing;
    _animation->Freeze();
    _effects.AddFreezeEffect();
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
    _effects.StopFreezeEffects();
}

void Character::DotAttacked(float dot, float interval, int time)
{
    if (_isPoisoned) {
        StopRoutine(_poisonRoutine);
        DotDamageDone();
    }
    // `time` hits, each followed by its interval.
    _poisonEndTime = GetWorld().GetClock().Time() + static_cast<double>(interval) * time;
    _poisonRoutine = StartRoutine(DotRoutine(dot, interval, time));
}

Engine::Routine Character::DotRoutine(float dot, float interval, int time)
{
    _isPoisoned = true;
    _effects.StartPoisonEffect();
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
    _effects.StopPoisonEffect();
    _isPoisoned = false;
}

} // namespace Game::Battle

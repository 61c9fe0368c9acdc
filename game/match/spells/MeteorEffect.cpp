/*
 * Drops the picture from above its target and runs the stored action on landing. The tween and the
 * wait in Fall both last ImpactSeconds, which keeps the damage in step with the picture.
 */
#include "game/match/spells/MeteorEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace Game::Match {

void MeteorEffect::SetSpellAction(bool isMine, std::function<void()> action)
{
    _action = std::move(action);
    IsUsing = true;
    PlaceOverEnemies(isMine);
    FlipOrNot(isMine);
    Engine::Transform& transform = GetGameObject().GetTransform();
    // PlaceOverEnemies must have run, as its position is the landing point; the fall starts 4
    // above it.
    const Engine::Vec2 ground = transform.GetPosition();
    transform.SetPosition({ ground.x, ground.y + FallHeight });
    GetWorld().GetSystem<Engine::Tweens>().Move(GetGameObject(), ground, ImpactSeconds).SetEase(Engine::Ease::InQuad);
    StopAllRoutines();
    StartRoutine(Fall());
}

Engine::Routine MeteorEffect::Fall()
{
    co_await Wait(ImpactSeconds);
    ExecuteSpell();
    co_await Wait(AfterImpactSeconds);
    OnAnimationDone();
}

void MeteorEffect::ExecuteSpell()
{
    // Taken out and cleared before the call, so one cast's action runs at most once.
    std::function<void()> action = std::move(_action);
    _action = nullptr;
    if (action) {
        action();
    }
}

void MeteorEffect::ForceClose()
{
    // A meteor closed before its impact deals no damage.
    _action = nullptr;
    GetWorld().GetSystem<Engine::Tweens>().Kill(GetGameObject());
    OnAnimationDone();
}

} // namespace Game::Match

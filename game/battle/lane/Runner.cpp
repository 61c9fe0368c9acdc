/*
 * Advances a hero along x while it runs and keeps its footsteps and its place in a stack in step
 * with that. Enabling sets side and speed before the first SetRun. During a run the position comes
 * from _movingPosition, so an x written to the transform elsewhere is overwritten.
 */
#include "game/battle/lane/Runner.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/lane/Positioner.h"
#include "game/battle/lane/RunningEffector.h"

namespace Game::Battle {

void Runner::Awake()
{
    _effector = &GetGameObject().GetOrAddComponent<RunningEffector>();
    _positioner = &GetGameObject().GetOrAddComponent<Positioner>();
}

void Runner::FixedUpdate()
{
    if (!_isRunning) {
        return;
    }
    _movingPosition.x += static_cast<float>(Engine::Clock::FixedDeltaTime()) * _maxRunSpeed;
    _movingPosition.y = 0;
    GetTransform().SetLocalPosition(_movingPosition);
}

void Runner::Enabling(bool isMine, float maxRunSpeed)
{
    _isMine = isMine;
    _isRunning = false;
    _movingPosition = {};
    _originalRunSpeed = maxRunSpeed;
    _maxRunSpeed = isMine ? maxRunSpeed : -maxRunSpeed;
    _effector->SetSize(false);
    _positioner->Enabling(GetTransform().GetLocalPosition());
}

void Runner::SetRun()
{
    _isRunning = true;
    // Taken anew because the hero may have been moved while standing; FixedUpdate sets y to 0
    // anyway.
    _movingPosition = GetTransform().GetLocalPosition();
    _effector->ShowEffect();
    _positioner->ChangeOrder(false);
}

void Runner::SetRunStop(bool addToLine)
{
    _isRunning = false;
    _effector->StopEffect();
    if (addToLine) {
        _positioner->ChangeOrder(true);
    }
}

void Runner::SetRunSpeed(float percent)
{
    // A share of the original speed, not a bonus: 150 on a speed of 2 gives 3, or -3 for the
    // opponent, and 100 restores it.
    const float speed = percent * 0.01f * _originalRunSpeed;
    _maxRunSpeed = _isMine ? speed : -speed;
    _effector->SetSize(percent > 100);
}

void Runner::OutFromLine()
{
    _positioner->ChangeOrder(false);
}

void Runner::SetFxParent(Engine::GameObject& fxParent)
{
    _effector->SetParent(fxParent);
}

} // namespace Game::Battle

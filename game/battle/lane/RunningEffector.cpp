/*
 * Spawns footstep particles from an endless routine between ShowEffect and StopEffect. The routine
 * reads size and pace at each step, so SetSize also affects a run in progress.
 */
#include "game/battle/lane/RunningEffector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Presentation.h"
#include "engine/core/World.h"
#include "game/battle/presentation/ParticleSpawner.h"

namespace Game::Battle {

void RunningEffector::Awake()
{
    _presentation = &GetWorld().GetSystem<Engine::Presentation>();
}

void RunningEffector::ShowEffect()
{
    // Ends an earlier routine first, so repeated calls never leave two running.
    StopEffect();
    // Footsteps are dust and nothing else: where no one watches, none are left.
    if (_presentation == nullptr || _presentation->IsShown()) {
        _routine = StartRoutine(Steps());
    }
}

void RunningEffector::StopEffect()
{
    StopRoutine(_routine);
    _routine = {};
}

void RunningEffector::SetSize(bool isLarge)
{
    _isLarge = isLarge;
    _size = isLarge ? LargeSize : NormalSize;
}

Engine::Routine RunningEffector::Steps()
{
    for (int step = 1;; ++step) {
        // Looked up at each step; if the spawner or parent is absent, that step is skipped and the
        // loop goes on.
        ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld());
        if (Engine::GameObject* parent = _fxParent.Get(); spawner && parent) {
            spawner->Spawn(Meta::ParticleType::FootStep, *parent, _size);
        }
        co_await Wait(_isLarge || step <= QuickStartSteps ? FastStep : SlowStep);
    }
}

} // namespace Game::Battle

/*
 * Keeps the cloud up for the given seconds, then lets End wait for the fade and give the object
 * back; an early close goes through the same End.
 */
#include "game/match/spells/PoisonCloudEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/sound/SoundManager.h"

namespace Game::Match {

void PoisonCloudEffect::EffectTime(bool isMine, float seconds)
{
    IsUsing = true;
    PlaceOverEnemies(isMine);
    StopAllRoutines();
    StartRoutine(Show(seconds));
}

Engine::Routine PoisonCloudEffect::Show(float seconds)
{
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::Poison);
    }
    co_await Wait(seconds);
    co_await End();
}

Engine::Routine PoisonCloudEffect::End()
{
    co_await Wait(EndSeconds);
    OnAnimationDone();
}

void PoisonCloudEffect::ForceClose()
{
    // Otherwise a waiting Show would go on beside the End started below.
    StopAllRoutines();
    // A cloud not in use or not active skips the 0.3 s fade and is put away at once.
    if (IsUsing && GetGameObject().IsActiveInHierarchy()) {
        StartRoutine(End());
    } else {
        OnAnimationDone();
    }
}

} // namespace Game::Match

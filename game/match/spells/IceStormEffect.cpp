/*
 * Shows the storm for a given time: EffectTime places, mirrors and starts it, and Show waits out
 * the freeze and the ending before the object goes back to the pool.
 */
#include "game/match/spells/IceStormEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/sound/SoundManager.h"

namespace Game::Match {

void IceStormEffect::SetFlip()
{
    Engine::GameObject& self = GetGameObject();
    // Child 0 is never mirrored, and an object with fewer than three children just adds fewer
    // nodes.
    for (std::size_t i = 1; i <= 2 && i < self.GetChildCount(); ++i) {
        _flips.push_back(&self.GetChild(i));
    }
}

void IceStormEffect::EffectTime(bool isMine, float seconds)
{
    IsUsing = true;
    PlaceOverEnemies(isMine);
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::IceStorm);
    }
    FlipOrNot(isMine);
    // A Show still waiting from an earlier call would hide the new storm too early.
    StopAllRoutines();
    StartRoutine(Show(seconds));
}

Engine::Routine IceStormEffect::Show(float seconds)
{
    co_await Wait(seconds);
    // The "End" animation.
    co_await Wait(EndSeconds);
    OnAnimationDone();
}

void IceStormEffect::ForceClose()
{
    OnAnimationDone();
}

} // namespace Game::Match

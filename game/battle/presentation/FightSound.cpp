/*
 * Plays a unit's fight clips at its node through the shared sound manager and takes the players
 * back when the unit is put away.
 */
#include "game/battle/presentation/FightSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/sound/DistanceAudioSource.h"
#include "game/ui/sound/SoundManager.h"

namespace Game::Battle {

void FightSound::PlayIf(bool flag, const std::string& clip)
{
    // A switched-off sound, an empty clip name or a world without a sound manager all mean
    // silence, not an error.
    if (!flag || clip.empty()) {
        return;
    }
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayDistanceEffect(clip, GetGameObject());
    }
}

void FightSound::ReturnSound()
{
    for (UI::DistanceAudioSource* source : GetGameObject().GetComponentsInChildren<UI::DistanceAudioSource>(true)) {
        GetWorld().GetSystem<Engine::Audio>().Stop(source->GetPlayer());
        // The finish callback is run by hand after the stop; a source without one is only stopped.
        if (source->OnFinished) {
            source->OnFinished(*source);
        }
    }
}

} // namespace Game::Battle

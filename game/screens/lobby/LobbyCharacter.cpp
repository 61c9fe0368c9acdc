/*
 * Turns lobby actions into animator parameters and voice playback. Each call goes through
 * Animator(), and a figure without an animator skips its animation but can still speak.
 */
#include "game/screens/lobby/LobbyCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ui/sound/SoundManager.h"

namespace Screens {

Engine::Animator* LobbyCharacter::Animator()
{
    // Looked up at first use: the figure's drawing may not be live yet when it wakes.
    if (_animator == nullptr) {
        // Only a successful lookup is kept; after a miss the next call searches again.
        _animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
    }
    return _animator;
}

void LobbyCharacter::SetRunning(bool isRunning)
{
    if (Engine::Animator* animator = Animator()) {
        animator->SetBool("IsRunning", isRunning);
    }
}

bool LobbyCharacter::IsRunning()
{
    Engine::Animator* animator = Animator();
    // A figure whose animator is not found counts as standing still.
    return animator != nullptr && animator->GetBool("IsRunning");
}

void LobbyCharacter::Touch()
{
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        // Voice() returns 0 for the King whatever SetVoice stored.
        sound->PlayVoice(Voice());
    }
    if (Engine::Animator* animator = Animator()) {
        animator->SetTrigger("Touch");
    }
}

void LobbyCharacter::Salute()
{
    if (Engine::Animator* animator = Animator()) {
        animator->SetTrigger("Salute");
    }
}

} // namespace Screens

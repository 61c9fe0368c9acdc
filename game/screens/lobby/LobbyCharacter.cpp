#include "game/screens/lobby/LobbyCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ui/sound/SoundManager.h"

namespace Screens {

void LobbyCharacter::Awake()
{
    _animator = GetGameObject().GetComponentInChildren<Engine::Animator>();
}

void LobbyCharacter::SetRunning(bool isRunning)
{
    if (_animator != nullptr) {
        _animator->SetBool("IsRunning", isRunning);
    }
}

bool LobbyCharacter::IsRunning() const
{
    return _animator != nullptr && _animator->GetBool("IsRunning");
}

void LobbyCharacter::Touch()
{
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayVoice(Voice());
    }
    if (_animator != nullptr) {
        _animator->SetTrigger("Touch");
    }
}

void LobbyCharacter::Salute()
{
    if (_animator != nullptr) {
        _animator->SetTrigger("Salute");
    }
}

} // namespace Screens

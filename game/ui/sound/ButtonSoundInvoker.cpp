/*
 * Adds a click handler that looks up the sound manager at each click, so the button stays silent
 * while none exists; an object without a button is left alone.
 */
#include "game/ui/sound/ButtonSoundInvoker.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/sound/SoundManager.h"

namespace UI {

void ButtonSoundInvoker::Awake()
{
    auto* button = GetComponent<Engine::UI::Button>();
    if (!button) {
        return;
    }
    button->OnClick.Add([this] {
        if (SoundManager* sound = SoundManager::Instance(GetWorld())) {
            sound->PlayEffect(isSpecial ? EffectSound::SpecialButton : EffectSound::Button);
        }
    });
}

} // namespace UI

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"
#include "game/ui/sound/SoundTypes.h"

#include <string>

namespace UI {

// Press feedback for the button on its object: it shrinks while held and punches
// back when released; a press while not interactable plays its own sound and raises
// m_OnDisableClick instead.
class EffectButton : public Engine::Component {
public:
    Engine::Event<> m_OnDisableClick;
    float punchDuration = 0.2f;
    Engine::Vec2 punchScale { 0.1f, 0.1f };
    Engine::Vec2 shrinkScale { 0.9f, 0.9f };
    EffectSound onClickSound = EffectSound::None;
    EffectSound onDisableClickSound = EffectSound::None;

    // By member name ("Button"), as templates write them; fatal for an unknown name.
    void SetOnClickSound(const std::string& name);
    void SetOnDisableClickSound(const std::string& name);

    void Awake() override;

    void OnPointerDown();
    void OnPointerUp();

private:
    void PlaySound(EffectSound sound);

    Engine::TweenHandle _punch;
};

} // namespace UI

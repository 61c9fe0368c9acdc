/*
 * Gives a button its press feedback by scaling the object and playing sounds. Awake hooks the
 * handlers to the Button's press and release events. A press shrinks the object, and the release
 * restores it and starts a punch, whose handle stays in _punch so that the next press or release
 * can stop it.
 */
#include "game/ui/widgets/EffectButton.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ui/sound/SoundManager.h"

namespace UI {

namespace {

constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 1.0f;

} // namespace

void EffectButton::SetOnClickSound(const std::string& name)
{
    onClickSound = EffectSoundFromName(name);
}
void EffectButton::SetOnDisableClickSound(const std::string& name)
{
    onDisableClickSound = EffectSoundFromName(name);
}

void EffectButton::Awake()
{
    auto* button = GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Fatal("EffectButton on '{}' needs a Button on the same object", GetGameObject().GetName());
    }
    button->OnPress.Add([this] { OnPointerDown(); });
    button->OnRelease.Add([this] { OnPointerUp(); });
}

void EffectButton::OnPointerDown()
{
    const auto* button = GetComponent<Engine::UI::Button>();
    if (IsActiveAndEnabled() && button->IsInteractable()) {
        // A punch still running from the last release would go on changing the scale set below.
        _punch.Kill();
        GetTransform().SetLocalScale(shrinkScale);
    }
}

void EffectButton::OnPointerUp()
{
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (GetComponent<Engine::UI::Button>()->IsInteractable()) {
        PlaySound(onClickSound);
        _punch.Kill();
        // Back to full size first, so that the punch starts from 1 and not from the shrunken
        // scale.
        GetTransform().SetLocalScale({ 1.0f, 1.0f });
        _punch = GetWorld().GetSystem<Engine::Tweens>().Punch(GetGameObject(), Engine::TransformProperty::Scale,
            punchScale, punchDuration, PunchVibrato, PunchElasticity);
        return;
    }
    // Reached only when the component is live but the button is not interactable.
    PlaySound(onDisableClickSound);
    m_OnDisableClick.Raise();
}

void EffectButton::PlaySound(EffectSound sound)
{
    if (SoundManager* manager = SoundManager::Instance(GetWorld())) {
        manager->PlayEffect(sound);
    }
}

} // namespace UI

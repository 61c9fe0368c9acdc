/*
 * Opens and closes a pooled ice effect by driving an animator flag and an alpha fade together.
 * Closing ends in OnAnimationEvent(), which deactivates the object; OnDisable() then hands it to
 * the spawner. The _closing flag ties these steps together, so a disable while the ice is held
 * open returns nothing.
 */
#include "game/battle/presentation/IceStormStunAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/battle/presentation/ParticleSpawner.h"

namespace Game::Battle {

void IceStormStunAnimator::Awake()
{
    _animator = GetComponent<Engine::Animator>();
    if (_animator == nullptr) {
        Engine::Fatal("IceStormStunAnimator on '{}' needs an Animator", GetGameObject().GetName());
    }
    _sprite = GetComponent<Engine::SpriteRenderer>();
    if (_sprite != nullptr) {
        // The drawn opacity is remembered, as each fade ends at 0 and a reuse must start from it.
        _alpha = _sprite->Tint.a;
    }
}

void IceStormStunAnimator::SetOn(bool isOn)
{
    if (isOn) {
        _closing = false;
        _fade.Kill();
        SetAlpha(_alpha);
        // A reused effect opens again from the start, whatever its last use left.
        _animator->Rebind();
        _animator->SetBool(OnParameter, true);
        return;
    }
    // A repeated switch-off would otherwise restart the fade from full opacity.
    if (_closing) {
        return;
    }
    _closing = true;
    _animator->SetBool(OnParameter, false);
    _fade = GetWorld().GetSystem<Engine::Tweens>().To(
        *this, _alpha, 0.0f, StopSeconds, [this](float alpha) { SetAlpha(alpha); });
}

void IceStormStunAnimator::OnAnimationEvent(std::string_view name)
{
    // A done event that arrives after the effect was switched on again is ignored.
    if (name == DoneEvent && _closing) {
        GetGameObject().SetActive(false);
    }
}

void IceStormStunAnimator::OnDisable()
{
    if (_closing) {
        TurnBack();
    }
}

void IceStormStunAnimator::TurnBack()
{
    // Cleared first, so a further OnDisable() cannot hand the object back twice.
    _closing = false;
    _fade.Kill();
    SetAlpha(_alpha);
    if (ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld())) {
        spawner->TurnParticleBack(Meta::ParticleType::IceStormStun, GetGameObject());
    }
}

void IceStormStunAnimator::SetAlpha(float alpha)
{
    if (_sprite != nullptr) {
        _sprite->Tint.a = alpha;
    }
}

} // namespace Game::Battle

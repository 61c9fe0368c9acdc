/*
 * Fades an effect in whenever it is enabled. Awake() must record the template's opacity before
 * OnEnable() sets it to 0, because that value is the fade's target and what OnDisable() restores.
 */
#include "game/battle/presentation/ParticlePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Game::Battle {

void ParticlePlayer::Awake()
{
    // A sprite wins over a UI graphic when both exist; SetAlpha() chooses in the same order, so it
    // writes to the one read here.
    if (const auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
        _alpha = sprite->Tint.a;
    } else if (const auto* graphic = GetComponent<Engine::UI::Graphic>()) {
        _alpha = graphic->Color.a;
    }
}

void ParticlePlayer::OnEnable()
{
    _fade.Kill();
    SetAlpha(0.0f);
    _fade = GetWorld().GetSystem<Engine::Tweens>().To(
        *this, 0.0f, _alpha, seconds, [this](float alpha) { SetAlpha(alpha); });
}

void ParticlePlayer::OnDisable()
{
    // Put away mid-fade: the next showing starts over, not from where this one was.
    _fade.Kill();
    SetAlpha(_alpha);
}

void ParticlePlayer::SetAlpha(float alpha)
{
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
        sprite->Tint.a = alpha;
    } else if (auto* graphic = GetComponent<Engine::UI::Graphic>()) {
        graphic->Color.a = alpha;
    }
}

} // namespace Game::Battle

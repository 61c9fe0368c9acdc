#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Game::Battle {

// On an effect template: the effect plays from its start every time its object is
// enabled, a new spawn or a reuse from the pool alike: it fades in from nothing to the
// template's own opacity over `seconds`. Works on a world sprite or a UI image.
class ParticlePlayer final : public Engine::Component {
public:
    float seconds = 0.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);

    float _alpha = 1.0f;
    Engine::TweenHandle _fade;
};

} // namespace Game::Battle

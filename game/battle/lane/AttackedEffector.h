#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace Game::Battle {

class FlashColorSetter;

// Flashes and shakes a hit unit's visual root ("Character"). The shake is one tween per
// unit, restarted on later hits.
class AttackedEffector : public Engine::Component {
public:
    static constexpr Engine::Vec2 ShakeStrength { 0.3f, 0.2f };
    static constexpr double ShakeDuration = 0.1;
    static constexpr int ShakeVibrato = 1;
    static constexpr float ShakeRandomness = 10.0f;

    void Awake() override;

    void Attacked();
    void ResetEffect();

private:
    FlashColorSetter* _colorSetter = nullptr;
    Engine::TweenHandle _shake;
};

} // namespace Game::Battle

#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace Screens {

// Lights in the lobby that flicker now and then: at each "SetNextDelay" event of its
// animation, one chance in four to trigger "Light". The draws are the scenery's own,
// so they never move the game's generator.
class AnimationRandomDelaySetter : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view name) override;
    void SetNextDelay();

private:
    Engine::Random _random;
};

} // namespace Screens

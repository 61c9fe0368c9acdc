#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace Screens {

// The lobby scene's own appearance: at its "HeroAppear" event the lobby music starts,
// the deck heroes walk in and the sunlight comes on; at "OnAnimationDone" it stops.
class LobbyAnimator : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view name) override;

    // Plays the appearance from its start.
    void Play();
    void HeroAppear();
    void OnAnimationDone();
};

} // namespace Screens

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace Game::Battle {

// On an effect template: puts the effect at `pos` in its parent's space when it is
// made, so one template sits where it belongs on whatever it is spawned under (the
// spawner keeps that placement on every reuse). A UI effect takes it as its anchored
// position.
class ParticlePositioner final : public Engine::Component {
public:
    Engine::Vec2 pos;

    void Awake() override;
};

} // namespace Game::Battle

#pragma once

#include "engine/core/Routine.h"
#include "game/match/spells/SpellEffect.h"

namespace Game::Match {

// The cloud over the enemies' half while the poison ticks.
class PoisonCloudEffect final : public SpellEffect {
public:
    static constexpr double EndSeconds = 0.3;

    void EffectTime(bool isMine, float seconds);
    // Starts the end: the cloud fades out, then goes back to the pool.
    void ForceClose() override;

private:
    Engine::Routine Show(float seconds);
    Engine::Routine End();
};

} // namespace Game::Match

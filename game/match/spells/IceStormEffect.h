#pragma once

#include "engine/core/Routine.h"
#include "game/match/spells/SpellEffect.h"

namespace Game::Match {

// The storm over the enemies' half for as long as the freeze lasts.
class IceStormEffect final : public SpellEffect {
public:
    static constexpr double EndSeconds = 0.3;

    void EffectTime(bool isMine, float seconds);
    void ForceClose() override;

protected:
    // Children 1 and 2 are drawn with a direction.
    void SetFlip() override;

private:
    Engine::Routine Show(float seconds);
};

} // namespace Game::Match

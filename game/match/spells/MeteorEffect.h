#pragma once

#include "engine/core/Routine.h"
#include "game/match/spells/SpellEffect.h"

#include <functional>

namespace Game::Match {

// A meteor falling onto the enemies' half: the spell's action runs at the impact,
// on the heroes there at that moment.
class MeteorEffect final : public SpellEffect {
public:
    static constexpr double ImpactSeconds = 0.6;
    static constexpr double AfterImpactSeconds = 0.4;
    static constexpr float FallHeight = 4.0F;

    void SetSpellAction(bool isMine, std::function<void()> action);
    // The impact.
    void ExecuteSpell();
    void ForceClose() override;

private:
    Engine::Routine Fall();

    std::function<void()> _action;
};

} // namespace Game::Match

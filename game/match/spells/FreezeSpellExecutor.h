#pragma once

#include "game/match/spells/SpellExecutor.h"

namespace Game::Match {

// The ice storm: every enemy hero present now is frozen for `count` seconds; later
// arrivals are not.
class FreezeSpellExecutor final : public SpellExecutor {
public:
    static constexpr int SpellTrait = 5;
    static constexpr int NameText = 4206;
    static constexpr const char* EffectName = "IceStorm";

    using SpellExecutor::SpellExecutor;

    SpellEffect* ExecuteSpell(float count) override;
    int SpellId() const override { return SpellTrait; }

protected:
    void Announce() override { MakeSpellEffectUI(NameText); }
};

} // namespace Game::Match

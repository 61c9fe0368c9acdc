#pragma once

#include "game/match/spells/SpellExecutor.h"

namespace Game::Match {

// The meteor: `count` damage to every enemy hero present at its impact.
class DamageSpellExecutor final : public SpellExecutor {
public:
    static constexpr int SpellTrait = 4;
    static constexpr int NameText = 4205;
    static constexpr const char* EffectName = "Meteor";

    using SpellExecutor::SpellExecutor;

    SpellEffect* ExecuteSpell(float count) override;
    int SpellId() const override { return SpellTrait; }

protected:
    void Announce() override { MakeSpellEffectUI(NameText); }
};

} // namespace Game::Match

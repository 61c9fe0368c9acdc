#pragma once

namespace Game::Battle {

// The opponent's traits and spell caster while a match runs. The registry asks it to
// cast when the player's side has grown large enough.
class IAITraitManager {
public:
    virtual ~IAITraitManager() = default;
    virtual bool HaveTrait(int traitId) const = 0;
    virtual bool CanUseSpell() const = 0;
    virtual void UseSpell() = 0;
};

} // namespace Game::Battle

#pragma once

namespace Game::Match {

// What the spell button casts when pressed: one spell or two.
class ISpellSetter {
public:
    virtual ~ISpellSetter() = default;
    virtual void UseSpell() = 0;
};

} // namespace Game::Match

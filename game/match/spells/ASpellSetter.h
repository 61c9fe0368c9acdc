#pragma once

#include "engine/core/Component.h"
#include "game/match/spells/ISpellSetter.h"
#include "game/match/spells/SpellSlot.h"

namespace Engine::UI {
class Image;
}

namespace Game::Match {

class IMatchDraws;

// The player's single spell: the spell of GetASpell, or with the random spell
// (trait 10) a spell drawn anew at every cast, at the player's level of it or 1.
class ASpellSetter final : public Engine::Component, public ISpellSetter {
public:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Draws from `draws` instead of the game's generator.
    void SetDraws(IMatchDraws* draws) { _draws = draws; }
    void UseSpell() override;

    const SpellSlot& Slot() const { return _slot; }

private:
    Engine::UI::Image* _traitImg = nullptr;
    SpellSlot _slot;
    IMatchDraws* _draws = nullptr;
};

} // namespace Game::Match

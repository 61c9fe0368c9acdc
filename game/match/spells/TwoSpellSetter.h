#pragma once

#include "engine/core/Component.h"
#include "game/match/spells/ISpellSetter.h"
#include "game/match/spells/SpellSlot.h"

#include <array>

namespace Engine::UI {
class Image;
}

namespace Game::Match {

class IMatchDraws;

// The player's two spells (trait 13), cast together at 70 % strength each; with the
// random spell two different spells are drawn at every cast.
class TwoSpellSetter final : public Engine::Component, public ISpellSetter {
public:
    static constexpr float TwoSpellShare = 0.7F;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void SetDraws(IMatchDraws* draws) { _draws = draws; }
    void UseSpell() override;

    const SpellSlot& Slot(int index) const { return _slots[static_cast<std::size_t>(index)]; }

private:
    std::array<Engine::UI::Image*, 2> _traitImgs {};
    std::array<SpellSlot, 2> _slots;
    IMatchDraws* _draws = nullptr;
};

} // namespace Game::Match

/*
 * Casts two spells with one press of the button. Awake switches the panel to its two-spell layout,
 * Start fills the slots and pictures from the player's chosen spells, and UseSpell casts both
 * slots. With the random spell trait, UseSpell refills the slots first, so what Start put there is
 * not what gets cast.
 */
#include "game/match/spells/TwoSpellSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/match/random/ListAlgorithms.h"
#include "game/match/random/WorldDraws.h"
#include "game/match/spells/TraitCalculator.h"
#include "game/meta/TraitMeta.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"

namespace Game::Match {

void TwoSpellSetter::Awake()
{
    Engine::GameObject& self = GetGameObject();
    _traitImgs[0] = self.FindRequired("TwoSpell/Trait1Mask/ImageTrait").GetComponent<Engine::UI::Image>();
    _traitImgs[1] = self.FindRequired("TwoSpell/Trait2Mask/ImageTrait").GetComponent<Engine::UI::Image>();
    self.FindRequired("ASpell").SetActive(false);
    self.FindRequired("TwoSpell").SetActive(true);
}

void TwoSpellSetter::Start()
{
    const std::vector<const Meta::TraitMeta*> spells = Save::UserDB::TraitPoint().GetTwoSpell();
    // Stops at the shorter of the two lists, so with one spell the second slot stays empty and its
    // Cast does nothing.
    for (std::size_t i = 0; i < _slots.size() && i < spells.size(); ++i) {
        _slots[i].Take(GetWorld(), spells[i]->Id, false);
        if (_traitImgs[i] != nullptr) {
            _traitImgs[i]->Sprite = UI::SpritePool::GetTrait(spells[i]->Id);
        }
    }
}

void TwoSpellSetter::OnDisable()
{
    for (SpellSlot& slot : _slots) {
        slot.CloseEffect();
    }
}

void TwoSpellSetter::UseSpell()
{
    if (Save::UserDB::TraitPoint().GetLevel(TraitCalculator::RandomSpellTrait) > 0) {
        WorldDraws world(GetWorld().GetRandom());
        // Draws set through SetDraws win over the world's own random numbers, which lets a
        // scripted match fix the result.
        IMatchDraws& draws = _draws != nullptr ? *_draws : world;
        const std::vector<int> ids = ListAlgorithms::GetExclusiveSelection(draws, { 4, 5, 6 }, 2);
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            // The true raises an unbought spell from level 0 to 1.
            _slots[i].Take(GetWorld(), ids[i], true);
        }
    }
    for (SpellSlot& slot : _slots) {
        slot.Cast(TwoSpellShare);
    }
}

} // namespace Game::Match

/*
 * Keeps one spell slot filled and casts from it. Start takes the player's spell into the slot and
 * shows its picture, UseSpell casts the slot, and OnDisable closes its effect. With the random
 * spell trait above level 0, each use refills the slot before the cast.
 */
#include "game/match/spells/ASpellSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/match/random/WorldDraws.h"
#include "game/match/spells/TraitCalculator.h"
#include "game/meta/TraitMeta.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"

namespace Game::Match {

namespace {

constexpr int FirstSpell = 4;
constexpr int LastSpell = 6;

} // namespace

void ASpellSetter::Awake()
{
    _traitImg = GetGameObject().FindRequired("ASpell/TraitOneMask/ImageTrait").GetComponent<Engine::UI::Image>();
    GetGameObject().FindRequired("ASpell").SetActive(true);
    GetGameObject().FindRequired("TwoSpell").SetActive(false);
}

void ASpellSetter::Start()
{
    const Meta::TraitMeta* spell = Save::UserDB::TraitPoint().GetASpell();
    // Without a spell, the slot and the picture stay as they are.
    if (spell == nullptr) {
        return;
    }
    _slot.Take(GetWorld(), spell->Id, false);
    if (_traitImg != nullptr) {
        _traitImg->Sprite = UI::SpritePool::GetTrait(spell->Id);
    }
}

void ASpellSetter::OnDisable()
{
    _slot.CloseEffect();
}

void ASpellSetter::UseSpell()
{
    if (Save::UserDB::TraitPoint().GetLevel(TraitCalculator::RandomSpellTrait) > 0) {
        WorldDraws world(GetWorld().GetRandom());
        // Draws handed in through SetDraws win; the local WorldDraws lives long enough for this
        // one draw.
        IMatchDraws& draws = _draws != nullptr ? *_draws : world;
        // Both ends count, so this gives 4, 5 or 6, the ids ExecutorSelector has executors for.
        _slot.Take(GetWorld(), draws.Range(FirstSpell, LastSpell), true);
    }
    _slot.Cast(1.0F);
}

} // namespace Game::Match

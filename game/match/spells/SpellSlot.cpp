/*
 * Fills a slot with a trait's spell and casts it. Take looks up the trait row, the saved level and
 * an executor; Cast needs the row and the executor, so a slot that was never taken casts nothing.
 * The effect of a cast stays in Effect, where CloseEffect finds it.
 */
#include "game/match/spells/SpellSlot.h"

#include "game/match/spells/ExecutorSelector.h"
#include "game/match/spells/SpellEffect.h"
#include "game/match/spells/SpellExecutor.h"
#include "game/match/spells/TraitCalculator.h"
#include "game/meta/TraitMeta.h"
#include "game/meta/TraitRepository.h"
#include "game/save/UserDB.h"

#include <algorithm>

namespace Game::Match {

SpellSlot::SpellSlot() = default;
SpellSlot::~SpellSlot() = default;
SpellSlot::SpellSlot(SpellSlot&&) noexcept = default;
SpellSlot& SpellSlot::operator=(SpellSlot&&) noexcept = default;

void SpellSlot::Take(Engine::World& world, int id, bool atLeastOne)
{
    Trait = &Meta::TraitRepository::Get(id);
    const int level = Save::UserDB::TraitPoint().GetLevel(id);
    Level = atLeastOne ? std::max(1, level) : level;
    ExecutorSelector::SetExecutor(world, true, id, Executor);
}

void SpellSlot::Cast(float share)
{
    if (Executor == nullptr || Trait == nullptr) {
        return;
    }
    // With a share of 0.7 a count of 10 goes in as 7. The new effect replaces the reference to the
    // previous one, so CloseEffect reaches the latest cast alone.
    Effect = Engine::Ref<SpellEffect>(
        Executor->ExecuteSpell(TraitCalculator::GetSpellCounts(Trait->GetCounts(Level) * share)));
}

void SpellSlot::CloseEffect()
{
    if (SpellEffect* shown = Effect.Get(); shown != nullptr && shown->IsUsing) {
        shown->ForceClose();
    }
}

} // namespace Game::Match

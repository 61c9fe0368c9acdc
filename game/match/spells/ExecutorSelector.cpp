/*
 * Turns a spell's trait id into a new executor, matching it against each executor class's own
 * SpellTrait. Assigning to the caller's unique_ptr destroys the executor held before, so no raw
 * pointer to that one may be used afterwards.
 */
#include "game/match/spells/ExecutorSelector.h"

#include "game/match/spells/DamageSpellExecutor.h"
#include "game/match/spells/DotDamageSpellExecutor.h"
#include "game/match/spells/FreezeSpellExecutor.h"

namespace Game::Match {

void ExecutorSelector::SetExecutor(Engine::World& world, bool isMine, int id, std::unique_ptr<SpellExecutor>& executor)
{
    switch (id) {
    case DamageSpellExecutor::SpellTrait:
        executor = std::make_unique<DamageSpellExecutor>(world, isMine);
        break;
    case FreezeSpellExecutor::SpellTrait:
        executor = std::make_unique<FreezeSpellExecutor>(world, isMine);
        break;
    case DotDamageSpellExecutor::SpellTrait:
        executor = std::make_unique<DotDamageSpellExecutor>(world, isMine);
        break;
    default:
        break;
    }
}

} // namespace Game::Match

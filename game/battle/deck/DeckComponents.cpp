/*
 * Ties each of the summon row's four component classes to the string by which templates name it,
 * so a string changed here has to change in those templates too.
 */
#include "game/battle/deck/DeckComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/deck/DeckPosSetter.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/StarView.h"
#include "game/battle/deck/SummonDeckView.h"

namespace Game::Battle {

void RegisterDeckComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<DeckPosSetter>("DeckPosSetter");
    registry.Register<StarView>("StarView");
    registry.Register<SummonDeckView>("SummonDeckView");
    registry.Register<DeckSummonListView>("DeckSummonListView");
}

} // namespace Game::Battle

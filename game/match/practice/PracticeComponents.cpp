/*
 * Registers the practice popup and controls under the names templates use, so these strings must
 * match the templates.
 */
#include "game/match/practice/PracticeComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/match/practice/PracticeHud.h"
#include "game/match/practice/PracticePopup.h"

namespace Game::Match {

void RegisterPracticeComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<PracticePopup>("PracticePopup");
    registry.Register<PracticeHud>("PracticeHud");
}

} // namespace Game::Match

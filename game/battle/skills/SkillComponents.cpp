/*
 * Enters PassiveListView in the caller's component registry, under the name by which templates ask
 * for it.
 */
#include "game/battle/skills/SkillComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/skills/PassiveListView.h"

namespace Game::Battle {

void RegisterSkillComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<PassiveListView>("PassiveListView");
}

} // namespace Game::Battle

/*
 * Prepares one world for building objects from templates: the world's component registry is handed
 * to the register function of each engine and game module, and then the two template sources are
 * set up.
 */
#include "game/app/ComponentSetup.h"

#include "engine/anim/AnimComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UIComponents.h"
#include "game/battle/deck/DeckComponents.h"
#include "game/battle/skills/SkillComponents.h"
#include "game/battle/units/UnitComponents.h"
#include "game/match/MatchComponents.h"
#include "game/match/practice/PracticeComponents.h"
#include "game/online/ServiceComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/ui/pools/PrefabTemplates.h"
#include "game/ui/popups/PopupComponents.h"
#include "game/ui/widgets/PresentationComponents.h"

namespace App {

void RegisterComponentsAndTemplates(Engine::World& world)
{
    // Taken by reference, so that the registrations land in the world's own registry and not in a
    // copy.
    auto& registry = world.GetSystem<Engine::ComponentRegistry>();
    Engine::UI::RegisterComponents(registry);
    Engine::RegisterPhysicsComponents(registry);
    Engine::RegisterAnimComponents(registry);
    Engine::RegisterRenderComponents(registry);
    UI::RegisterPopupComponents(registry);
    UI::RegisterPresentationComponents(registry);
    Game::Battle::RegisterUnitComponents(registry);
    Game::Battle::RegisterDeckComponents(registry);
    Game::Battle::RegisterSkillComponents(registry);
    Game::Match::RegisterMatchComponents(registry);
    Game::Match::RegisterPracticeComponents(registry);
    Screens::RegisterScreenComponents(registry);
    Services::RegisterServiceComponents(registry);
    Engine::TemplateFile::AddSource(world);
    // Called for its effect alone: asking for the system is what sets it up, so the returned
    // reference is dropped.
    world.GetSystem<UI::PrefabTemplates>();
}

} // namespace App

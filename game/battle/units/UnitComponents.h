#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Battle {

// The unit, lane and battle presentation components that unit and effect templates
// name, with their properties. Also the sprite and sorting components the unit
// templates draw with, when nothing registered them before.
void RegisterUnitComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Battle

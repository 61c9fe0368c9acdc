#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Battle {

// The unit, lane and battle presentation components that unit and effect templates
// name, with their properties (the templates also need the engine's render, physics
// and animation components).
void RegisterUnitComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Battle

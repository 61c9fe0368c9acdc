#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Battle {

// The summon row's components that the "SummonDeck" and "SummonDeckList" templates
// name.
void RegisterDeckComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Battle

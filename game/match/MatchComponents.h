#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Match {

// The match's components that templates name: the spell panel and the spell effects.
void RegisterMatchComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Match

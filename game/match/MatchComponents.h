#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Match {

// The match flow's components by the names the templates use.
void RegisterMatchComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Match

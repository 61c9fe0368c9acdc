#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Match {

// The match flow's components by the names the templates use: the match road, the
// spell panel and the spell effects.
void RegisterMatchComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Match

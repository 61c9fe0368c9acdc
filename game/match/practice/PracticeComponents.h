#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Match {

// The practice arena's set-up popup and battle controls, for the templates.
void RegisterPracticeComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Match

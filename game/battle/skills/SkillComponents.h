#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Battle {

// The skill components that templates name.
void RegisterSkillComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Battle

#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Services {

// The services' components that templates name.
void RegisterServiceComponents(Engine::ComponentRegistry& registry);

} // namespace Services

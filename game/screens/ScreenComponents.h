#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Screens {

// Names the screens' components for templates, with their properties.
void RegisterScreenComponents(Engine::ComponentRegistry& registry);

} // namespace Screens

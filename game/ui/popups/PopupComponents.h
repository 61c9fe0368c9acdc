#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UI {

// Names the popup and view components for templates, with their properties.
void RegisterPopupComponents(Engine::ComponentRegistry& registry);

} // namespace UI

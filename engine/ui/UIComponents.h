#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Engine::UI {

// Makes the UI components and their properties known to template files, under their
// C++ names ("RectTransform", "Image", ...) with lowerCamel property names.
void RegisterComponents(ComponentRegistry& registry);

} // namespace Engine::UI

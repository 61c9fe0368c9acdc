#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UI {

// Makes the pools, sound, camera, background, widget and language components known
// to template files under their class names, with their fields as properties.
void RegisterPresentationComponents(Engine::ComponentRegistry& registry);

} // namespace UI

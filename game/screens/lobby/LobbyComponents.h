#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Screens {

// Names the lobby's components for templates, with their properties.
void RegisterLobbyComponents(Engine::ComponentRegistry& registry);

} // namespace Screens

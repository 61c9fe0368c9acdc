#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Screens {

// Names the announcement popups and the reward line for templates.
void RegisterAnnouncementComponents(Engine::ComponentRegistry& registry);

} // namespace Screens

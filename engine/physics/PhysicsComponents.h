#pragma once

namespace Engine {

class ComponentRegistry;

// Makes the physics components known to template files:
//   BoxCollider  size (2 numbers), offset (2 numbers), isTrigger (bool)
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace Engine

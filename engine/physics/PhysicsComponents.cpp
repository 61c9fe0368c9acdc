/*
 * Registers the collider under its template name and binds each property name to the setter that
 * takes its value.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {

void RegisterPhysicsComponents(ComponentRegistry& registry)
{
    registry.Register<BoxCollider>("BoxCollider")
        .Property("size", &BoxCollider::SetSize)
        .Property("offset", &BoxCollider::SetOffset)
        .Property("isTrigger", &BoxCollider::SetTrigger);
}

} // namespace Engine

#pragma once

#include "engine/core/System.h"
#include "engine/physics/Bounds.h"

#include <vector>

namespace Engine {

// A debugging aid: whether the window draws every box collider in play as an outline
// over the world (World::GetSystem<ColliderOutlines>()). Nothing but the drawing reads it.
class ColliderOutlines final : public System {
public:
    struct Outline {
        Bounds Box;
        bool Trigger = false;
    };

    explicit ColliderOutlines(World& world)
        : System(world)
    {
    }

    bool Shown = false;

    // The world boxes of the enabled colliders on active objects of the loaded and
    // persistent scenes, in tree order.
    std::vector<Outline> Collect() const;
};

} // namespace Engine

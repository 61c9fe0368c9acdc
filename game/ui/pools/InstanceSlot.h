#pragma once

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

namespace UI {

// The one live instance of a single-instance component in a world. The first one
// made claims the slot; the slot frees itself when that component is gone.
template <typename T> class InstanceSlot : public Engine::System {
public:
    using Engine::System::System;

    T* Get() const { return _instance.Get(); }
    // True when `candidate` holds the slot (now or newly).
    bool Claim(T& candidate)
    {
        if (!_instance) {
            _instance = &candidate;
        }
        return _instance.Get() == &candidate;
    }

    static T* Of(Engine::World& world) { return world.GetSystem<InstanceSlot<T>>().Get(); }

private:
    Engine::Ref<T> _instance;
};

} // namespace UI

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"

namespace UI {

// The component of type T on the same object as `owner`; fatal, naming the object,
// when the template forgot it.
template <typename T> T& RequiredComponent(const Engine::Component& owner, const char* what)
{
    T* found = owner.GetComponent<T>();
    if (!found) {
        Engine::Fatal("'{}' needs {} on the same object", owner.GetGameObject().GetName(), what);
    }
    return *found;
}

} // namespace UI

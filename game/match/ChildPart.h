#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"

#include <string_view>

namespace Game::Match {

// The component T on the descendant at `path` below `owner`'s object; fatal, naming
// both, when the template lacks it.
template <typename T> T& ChildPart(const Engine::Component& owner, std::string_view path)
{
    Engine::GameObject* node = owner.GetGameObject().Find(path);
    T* found = node == nullptr ? nullptr : node->GetComponent<T>();
    if (found == nullptr) {
        Engine::Fatal("'{}' needs '{}' with its component", owner.GetGameObject().GetName(), path);
    }
    return *found;
}

inline Engine::GameObject& ChildObject(const Engine::Component& owner, std::string_view path)
{
    Engine::GameObject* node = owner.GetGameObject().Find(path);
    if (node == nullptr) {
        Engine::Fatal("'{}' needs a child '{}'", owner.GetGameObject().GetName(), path);
    }
    return *node;
}

} // namespace Game::Match

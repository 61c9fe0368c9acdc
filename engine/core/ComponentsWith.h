#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>
#include <vector>

namespace Engine {

// The components of one object that implement the interface I, in the object's
// order, looked up once and again only after the object's components changed: for
// callbacks sent many times to the same object (clip events, trigger contacts).
template <typename I> class ComponentsWith {
public:
    // Calls `call(I&)` on each of them that is active and enabled. The components
    // are those of the moment the call began, as with a copy of GetComponents.
    template <typename Call> void ForEach(GameObject& object, Call&& call)
    {
        if (_calling > 0 && !IsCurrentFor(object)) {
            // Asked again from inside a call, after the components changed: the list
            // being walked must stay as it is.
            for (Component* component : object.GetComponents<Component>()) {
                auto* receiver = component->IsActiveAndEnabled() ? dynamic_cast<I*>(component) : nullptr;
                if (receiver) {
                    call(*receiver);
                }
            }
            return;
        }
        if (!IsCurrentFor(object)) {
            Refresh(object);
        }
        const Calling calling(_calling);
        const std::size_t count = _found.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_found[i].Owner->IsActiveAndEnabled()) {
                call(*_found[i].Receiver);
            }
        }
    }

private:
    class Calling {
    public:
        explicit Calling(int& depth)
            : _depth(depth)
        {
            ++_depth;
        }
        ~Calling() { --_depth; }
        Calling(const Calling&) = delete;
        Calling& operator=(const Calling&) = delete;

    private:
        int& _depth;
    };

    struct Found {
        Component* Owner;
        I* Receiver;
    };

    bool IsCurrentFor(const GameObject& object) const
    {
        return _object == &object && _revision == object.GetComponentsRevision();
    }

    void Refresh(GameObject& object)
    {
        _found.clear();
        for (Component* component : object.GetComponents<Component>()) {
            if (auto* receiver = dynamic_cast<I*>(component)) {
                _found.push_back({ component, receiver });
            }
        }
        _object = &object;
        _revision = object.GetComponentsRevision();
    }

    const GameObject* _object = nullptr;
    std::uint32_t _revision = 0;
    std::vector<Found> _found;
    int _calling = 0;
};

} // namespace Engine

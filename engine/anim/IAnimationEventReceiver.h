#pragma once

#include <string_view>

namespace Engine {

// Implemented by components that want the clip events of the animator on their own
// object, by event name ("MakeDamage", "AttackMotionEnd", ...). Only receivers that are
// enabled and active when the event comes hear it.
class IAnimationEventReceiver {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

} // namespace Engine

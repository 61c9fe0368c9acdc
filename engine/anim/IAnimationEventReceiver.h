#pragma once

#include "engine/core/NameId.h"

#include <string_view>

namespace Engine {

// Implemented by components that want the clip events of the animator on their own
// object ("MakeDamage", "AttackMotionEnd", ...). Only receivers that are enabled and
// active when the event comes hear it. The animator hands each event over by its
// interned id; receivers that sort events every frame compare ids, the others take the
// event by name.
class IAnimationEventReceiver {
public:
    virtual void OnAnimationEventId(NameId name) { OnAnimationEvent(name.View()); }
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

} // namespace Engine

#pragma once

#include "game/save/ObserverType.h"

namespace Save {

// Told synchronously, inside the changing call, what changed in a record it attached to.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void UpdateStatus(ObserverType type) = 0;
};

} // namespace Save

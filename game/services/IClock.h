#pragma once

#include "game/values/DateTime.h"

namespace Services {

// The game's clock: every date rule asks it for now, never the device directly.
class IClock {
public:
    virtual ~IClock() = default;
    virtual Values::DateTime GetNow() const = 0;
};

} // namespace Services

#pragma once

#include "game/save/DateTime.h"

namespace Save {

// The game's clock: every date rule asks it for now, never the device directly.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime GetNow() const = 0;
};

// The device's clock with its local offset; stands in until the network clock exists.
class DeviceClock final : public IClock {
public:
    DateTime GetNow() const override;
};

} // namespace Save

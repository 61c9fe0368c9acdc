#pragma once

#include "game/services/IClock.h"

namespace Services {

// The device's clock with its local offset; stands in until the network clock exists.
class DeviceClock final : public IClock {
public:
    Values::DateTime GetNow() const override;
};

} // namespace Services

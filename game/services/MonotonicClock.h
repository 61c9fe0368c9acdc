#pragma once

#include <chrono>

namespace Services {

// Time elapsed since some fixed point, never set back and counting a suspended
// machine: the measure of every duration the network clock and the pause rule need.
class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    virtual std::chrono::nanoseconds Now() const = 0;
};

// The kernel's boot-time clock: monotonic, and it goes on while the machine sleeps.
class BootTimeClock final : public IMonotonicClock {
public:
    std::chrono::nanoseconds Now() const override;
};

} // namespace Services

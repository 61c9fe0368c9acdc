#pragma once

#include "game/services/IClock.h"
#include "game/services/MonotonicClock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Services {

// The game's clock: the instant of the last successful time check plus the time since
// on a monotonic clock, so setting the device clock or a change of daylight saving
// during a run moves nothing. The local offset, used only for calendar days and the
// save format, is the machine zone's at the answered instant. Before the first check
// it answers the device clock.
class NetworkClock final : public IClock {
public:
    using Instant = std::chrono::sys_time<Values::TimeSpan>;

    explicit NetworkClock(std::unique_ptr<IMonotonicClock> monotonic = std::make_unique<BootTimeClock>());

    Values::DateTime GetNow() const override;
    // A check answered `checked` just now.
    void SetChecked(std::chrono::sys_seconds checked);
    bool IsChecked() const { return _checked.has_value(); }
    const IMonotonicClock& Monotonic() const { return *_monotonic; }

    // Stand-ins for the machine's clock and zone, for tests.
    void SetDeviceClock(std::function<Instant()> device) { _device = std::move(device); }
    void SetZone(std::function<std::chrono::minutes(Instant)> zone) { _zone = std::move(zone); }

private:
    std::unique_ptr<IMonotonicClock> _monotonic;
    std::function<Instant()> _device;
    std::function<std::chrono::minutes(Instant)> _zone;
    std::optional<Instant> _checked;
    std::chrono::nanoseconds _checkedAt {};
};

} // namespace Services

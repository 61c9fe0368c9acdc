/*
 * Answers the current time from a checked instant carried forward by a monotonic clock, or from
 * the device clock until SetChecked has been called.
 */
#include "game/services/NetworkClock.h"

#include <ctime>

namespace Services {

namespace {

NetworkClock::Instant MachineNow()
{
    return std::chrono::time_point_cast<Values::TimeSpan>(std::chrono::system_clock::now());
}

std::chrono::minutes MachineZone(NetworkClock::Instant at)
{
    const std::time_t seconds
        = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(at));
    std::tm local {};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included, so 3600 becomes 60 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

} // namespace

NetworkClock::NetworkClock(std::unique_ptr<IMonotonicClock> monotonic)
    : _monotonic(std::move(monotonic))
    , _device(MachineNow)
    , _zone(MachineZone)
{
}

Values::DateTime NetworkClock::GetNow() const
{
    // Checked at 12:00:00 with the monotonic clock at 50 s, a call at 80 s answers 12:00:30.
    const Instant now = _checked
        ? *_checked + std::chrono::duration_cast<Values::TimeSpan>(_monotonic->Now() - _checkedAt)
        : _device();
    return { now, _zone(now) };
}

void NetworkClock::SetChecked(std::chrono::sys_seconds checked)
{
    _checked = std::chrono::time_point_cast<Values::TimeSpan>(checked);
    _checkedAt = _monotonic->Now();
}

} // namespace Services

/*
 * Reads the Linux clock that, unlike CLOCK_MONOTONIC, keeps counting during suspend, and joins its
 * two parts into nanoseconds.
 */
#include "game/services/MonotonicClock.h"

#include <ctime>

namespace Services {

std::chrono::nanoseconds BootTimeClock::Now() const
{
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace Services

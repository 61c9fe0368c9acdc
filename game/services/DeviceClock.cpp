/*
 * Reads the system time and pairs it with the local UTC offset in force at that moment.
 */
#include "game/services/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace Services {

Values::DateTime DeviceClock::GetNow() const
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    // The offset arrives in seconds: 19800 becomes 330 minutes.
    return Values::DateTime { std::chrono::time_point_cast<Values::TimeSpan>(now),
        std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff)) };
}

} // namespace Services

/*
 * Moves a hand-driven monotonic clock and a device clock independently and checks which one
 * NetworkClock follows. Until SetChecked is called it repeats the device clock; afterwards it adds
 * the monotonic time passed since the check to the checked instant. The offset is looked up for
 * the resulting instant.
 */
#include "game/services/NetworkClock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// The value sits behind a shared pointer so the test can still move it after ownership of this
// object has passed to NetworkClock.
class ManualMonotonic final : public Services::IMonotonicClock {
public:
    nanoseconds Now() const override { return *Value; }
    std::shared_ptr<nanoseconds> Value = std::make_shared<nanoseconds>(0);
};

TEST(NetworkClock, AnswersTheCheckedInstantPlusMonotonicTimeWhateverTheDeviceClockDoes)
{
    auto monotonic = std::make_unique<ManualMonotonic>();
    auto elapsed = monotonic->Value;
    Services::NetworkClock clock(std::move(monotonic));
    auto device = sys_days(year(2030) / 1 / 1) + hours(0);
    clock.SetDeviceClock([&device] { return time_point_cast<Values::TimeSpan>(device); });
    // A zone that jumps an hour at a given instant, as a change of daylight saving does.
    const auto jump = sys_days(year(2026) / 3 / 14) + hours(12);
    clock.SetZone([jump](Services::NetworkClock::Instant at) { return at < jump ? minutes(60) : minutes(120); });

    EXPECT_EQ(clock.GetNow().Utc, device) << "before the first check: the device clock";

    const sys_seconds checked = sys_days(year(2026) / 3 / 14) + hours(9);
    *elapsed = seconds(100);
    // Pins 09:00 to the monotonic reading of 100 s. Only the difference from that reading counts
    // later: 7,200.5 s gives 11:00:00.5, still before the jump at 12:00.
    clock.SetChecked(checked);
    *elapsed = seconds(100) + hours(2) + milliseconds(500);
    device -= days(400); // the player sets the device clock back
    const Values::DateTime now = clock.GetNow();
    EXPECT_EQ(now.Utc, checked + hours(2) + milliseconds(500));
    EXPECT_EQ(now.Offset, minutes(60));
    *elapsed += hours(4);
    // Four more hours give 15:00:00.5, past the jump, so the offset grows to 120 minutes while Utc
    // moves by exactly four hours.
    EXPECT_EQ(clock.GetNow().Utc, checked + hours(6) + milliseconds(500));
    EXPECT_EQ(clock.GetNow().Offset, minutes(120)) << "the zone change moves the calendar, not the instant";
}

} // namespace

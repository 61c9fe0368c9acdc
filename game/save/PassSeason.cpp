/*
 * Turns a clock reading into a season number and a season number into its end moment, by counting
 * equal lengths from one fixed start.
 */
#include "game/save/PassSeason.h"

#include "game/meta/BaseRepository.h"

#include <date/date.h>

namespace Save {

Values::DateTime PassSeason::FirstStartDate(const Values::DateTime& now)
{
    using namespace std::chrono;
    const auto wallClock = sys_time<Values::TimeSpan>(date::sys_days(date::year(2022) / 6 / 21)) + hours(9);
    // Subtracting the offset turns the wall-clock time into an instant: with an offset of 120
    // minutes, 09:00 becomes 07:00 UTC.
    return Values::DateTime { wallClock - now.Offset.value_or(minutes(0)), now.Offset };
}

std::chrono::minutes PassSeason::Duration()
{
    return Meta::BaseRepository::GetBattlePassDuration();
}

int PassSeason::Current(const Values::DateTime& now, std::chrono::minutes duration)
{
    const Values::TimeSpan elapsed = now - FirstStartDate(now);
    const Values::TimeSpan length = duration;
    // Also keeps a zero length out of the division. With a length of 10 ticks, 10 elapsed give 19
    // / 10 = 1 and 11 give 20 / 10 = 2.
    if (elapsed <= Values::TimeSpan::zero() || length <= Values::TimeSpan::zero()) {
        return 0;
    }
    // Whole lengths, rounded up: the moment a season ends still belongs to it.
    return static_cast<int>((elapsed.count() + length.count() - 1) / length.count());
}

Values::DateTime PassSeason::EndDate(int season, const Values::DateTime& now, std::chrono::minutes duration)
{
    return FirstStartDate(now) + Values::TimeSpan(duration) * season;
}

} // namespace Save

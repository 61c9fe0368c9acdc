#include "game/save/PassSeason.h"

#include "game/meta/BaseRepository.h"

#include <date/date.h>

namespace Save {

DateTime PassSeason::FirstStartDate(const DateTime& now)
{
    using namespace std::chrono;
    const auto wallClock = sys_time<TimeSpan>(date::sys_days(date::year(2022) / 6 / 21)) + hours(9);
    return DateTime { wallClock - now.Offset.value_or(minutes(0)), now.Offset };
}

std::chrono::minutes PassSeason::Duration()
{
    return Meta::BaseRepository::GetBattlePassDuration();
}

int PassSeason::Current(const DateTime& now, std::chrono::minutes duration)
{
    const TimeSpan elapsed = now - FirstStartDate(now);
    const TimeSpan length = duration;
    if (elapsed <= TimeSpan::zero() || length <= TimeSpan::zero()) {
        return 0;
    }
    // Whole lengths, rounded up: the moment a season ends still belongs to it.
    return static_cast<int>((elapsed.count() + length.count() - 1) / length.count());
}

DateTime PassSeason::EndDate(int season, const DateTime& now, std::chrono::minutes duration)
{
    return FirstStartDate(now) + TimeSpan(duration) * season;
}

} // namespace Save

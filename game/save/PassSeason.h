#pragma once

#include "game/values/DateTime.h"

#include <chrono>

namespace Save {

// Battle-pass seasons: equal lengths of time counted from one fixed start moment.
// The start is a wall-clock time (09:00:00 on 21 June 2022) read in the frame of the
// clock it is compared with, so a clock with a local offset starts the first season at
// 09:00 local time.
class PassSeason {
public:
    // The start moment in the frame (offset) of `now`.
    static Values::DateTime FirstStartDate(const Values::DateTime& now);
    // The Base table's season length.
    static std::chrono::minutes Duration();

    // The running season: 0 before the start, 1 during the first length (its end
    // moment included), 2 during the second, and so on.
    static int Current(const Values::DateTime& now, std::chrono::minutes duration);
    // The end of `season`, in the frame of `now`.
    static Values::DateTime EndDate(int season, const Values::DateTime& now, std::chrono::minutes duration);
};

} // namespace Save

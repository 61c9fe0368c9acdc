#include "game/match/MatchClock.h"

#include <fmt/format.h>

namespace Game::Match {

namespace {

constexpr int StartMinutes = 4;

} // namespace

std::string MatchClock::Display(int elapsedSeconds)
{
    // The clock steps its seconds down and borrows a minute at -1, so a minute is
    // taken as soon as a second of it has passed.
    const int minutes = StartMinutes - (elapsedSeconds + 59) / 60;
    const int seconds = (60 - elapsedSeconds % 60) % 60;
    return fmt::format("{}:{:02}", minutes, seconds);
}

MatchClock::Moment MatchClock::At(int elapsedSeconds, int feverSecond, int timeOutSecond)
{
    if (elapsedSeconds == feverSecond) {
        return Moment::Fever;
    }
    if (elapsedSeconds == timeOutSecond) {
        return Moment::TimeOut;
    }
    return Moment::None;
}

} // namespace Game::Match

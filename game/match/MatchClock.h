#pragma once

#include <string>

namespace Game::Match {

// What the match clock shows and decides at each whole second since it started.
class MatchClock {
public:
    enum class Moment { None, Fever, TimeOut };

    // The countdown from 4:00, minutes as a plain number and seconds with two digits
    // (4:00, 3:59, 0:05); past four minutes it runs on into negative minutes (-1:59).
    static std::string Display(int elapsedSeconds);
    // Fever at its second; otherwise the time-out at its own. Equal seconds: fever only.
    static Moment At(int elapsedSeconds, int feverSecond, int timeOutSecond);
};

} // namespace Game::Match

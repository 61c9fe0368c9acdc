#pragma once

namespace Game::Match {

// When the opponent's cards come: one regular card every 3 s, and a bonus card every
// `bonusCardCoolTime` seconds (never for 0 or less), counted per one-second tick.
class AICardClock {
public:
    static constexpr int RegularSeconds = 3;

    explicit AICardClock(int bonusCardCoolTime)
        : _bonusCardCoolTime(bonusCardCoolTime)
    {
    }

    // One second has passed: how many cards come now (0, 1 or 2; regular first).
    int Tick()
    {
        int cards = 0;
        if (++_seconds == RegularSeconds) {
            _seconds = 0;
            ++cards;
        }
        if (++_addSeconds == _bonusCardCoolTime) {
            _addSeconds = 0;
            ++cards;
        }
        return cards;
    }

private:
    int _bonusCardCoolTime;
    int _seconds = 0;
    int _addSeconds = 0;
};

} // namespace Game::Match

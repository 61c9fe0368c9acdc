#pragma once

#include "game/match/random/IMatchDraws.h"

#include <deque>

namespace Testing {

// Draws given in advance, one queue per kind; an empty queue answers its default
// (1 for reals in [0, 1]: never at or below a chance below 1; the low end of a range).
class ScriptedDraws final : public Game::Match::IMatchDraws {
public:
    std::deque<double> Values;
    std::deque<int> Ints;
    std::deque<float> Reals;
    int Taken = 0;

    double Value() override { return Pop(Values, 1.0); }
    int Range(int min, int) override { return Pop(Ints, min); }
    float Range(float min, float) override { return Pop(Reals, min); }

private:
    template <typename T> T Pop(std::deque<T>& queue, T fallback)
    {
        ++Taken;
        if (queue.empty()) {
            return fallback;
        }
        const T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace Testing

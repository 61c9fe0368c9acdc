#pragma once

#include "game/match/random/IMatchDraws.h"

#include <deque>

namespace Testing {

// Draws given in advance, one queue per kind. An empty queue asks Fallback when one
// is set, else answers its default (1 for reals in [0, 1]: never at or below a chance
// below 1; the low end of a range).
class ScriptedDraws final : public Game::Match::IMatchDraws {
public:
    std::deque<double> Values;
    std::deque<int> Ints;
    std::deque<float> Reals;
    Game::Match::IMatchDraws* Fallback = nullptr;
    int Taken = 0;

    double Value() override
    {
        return Pop(Values, [&] { return Fallback ? Fallback->Value() : 1.0; });
    }
    int Range(int min, int max) override
    {
        return Pop(Ints, [&] { return Fallback ? Fallback->Range(min, max) : min; });
    }
    float Range(float min, float max) override
    {
        return Pop(Reals, [&] { return Fallback ? Fallback->Range(min, max) : min; });
    }

private:
    template <typename T, typename Otherwise> T Pop(std::deque<T>& queue, Otherwise otherwise)
    {
        ++Taken;
        if (queue.empty()) {
            return otherwise();
        }
        const T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace Testing

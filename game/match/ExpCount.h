#pragma once

#include <vector>

namespace Game::Match {

// One drawing of the experience bar during the result's count-up, and how long it
// stays before the next.
struct ExpFrame {
    int Level = 1;
    int Exp = 0;
    double Seconds = 0;
    bool operator==(const ExpFrame&) const = default;
};

// The count-up of `addedExp` from `exp` in `level`: every whole number up to each
// level's need (0.1 s apiece), the next level from 0, and in the final level up to the
// experience left (0.05 s apiece). The last frame stays.
std::vector<ExpFrame> ExpCount(int level, int exp, int addedExp);

} // namespace Game::Match

#pragma once

#include <vector>

namespace Engine {
class Random;
}

namespace Game::Match {

// The two random picks of the match set-up and the reward boxes.
class ListAlgorithms {
public:
    // `count` independent uniform whole numbers in [min, max], both ends included.
    static std::vector<int> GetSelectionBetween(Engine::Random& random, int min, int max, int count);
    // `count` values drawn without replacement: each draw keeps the value at a uniform
    // position and removes the first occurrence of that value. Consumes `selectables`.
    static std::vector<int> GetExclusiveSelection(Engine::Random& random, std::vector<int>& selectables, int count);
};

} // namespace Game::Match

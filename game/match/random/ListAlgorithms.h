#pragma once

#include <vector>

namespace Game::Match {

class IMatchDraws;

class ListAlgorithms {
public:
    ListAlgorithms() = delete;

    // `count` independent uniform draws from [min, max]; values may repeat.
    static std::vector<int> GetSelectionBetween(IMatchDraws& draws, int min, int max, int count);
    // `count` elements taken from `list` without putting back, in the order drawn:
    // different positions, so different values as long as `list` holds them. Fewer
    // when the list is shorter.
    static std::vector<int> GetExclusiveSelection(IMatchDraws& draws, std::vector<int> list, int count);
};

} // namespace Game::Match

/*
 * Picks numbers with or without putting back, taking every random number from the caller's
 * IMatchDraws, so equal draws give equal picks.
 */
#include "game/match/random/ListAlgorithms.h"

#include "game/match/random/IMatchDraws.h"

namespace Game::Match {

std::vector<int> ListAlgorithms::GetSelectionBetween(IMatchDraws& draws, int min, int max, int count)
{
    std::vector<int> picked;
    // A negative count cast to size_t would ask for a huge reserve.
    picked.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        picked.push_back(draws.Range(min, max));
    }
    return picked;
}

std::vector<int> ListAlgorithms::GetExclusiveSelection(IMatchDraws& draws, std::vector<int> list, int count)
{
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < count && !list.empty()) {
        const int at = draws.Range(0, static_cast<int>(list.size()) - 1);
        picked.push_back(list[static_cast<std::size_t>(at)]);
        // `list` is a copy, so the caller's stays whole. From {4, 5, 6}, at = 1 picks 5 and leaves
        // {4, 6} for the next draw.
        list.erase(list.begin() + at);
    }
    return picked;
}

} // namespace Game::Match

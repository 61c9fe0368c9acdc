/*
 * Two random draws that return new vectors: one may repeat values, the other uses up the caller's
 * list. Both return an empty vector for a count of 0 or less.
 */
#include "game/match/ListAlgorithms.h"

#include "engine/core/Fatal.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Game::Match {

std::vector<int> ListAlgorithms::GetSelectionBetween(Engine::Random& random, int min, int max, int count)
{
    std::vector<int> picked;
    // A negative count would turn into a huge size_t, so it is held at 0.
    picked.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        picked.push_back(random.Range(min, max));
    }
    return picked;
}

std::vector<int> ListAlgorithms::GetExclusiveSelection(Engine::Random& random, std::vector<int>& selectables, int count)
{
    std::vector<int> picked;
    picked.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        if (selectables.empty()) {
            Engine::Fatal("a selection of {} needs {} more values to draw from", count, count - index);
        }
        const int value
            = selectables[static_cast<std::size_t>(random.Range(0, static_cast<int>(selectables.size()) - 1))];
        picked.push_back(value);
        // With {4, 7, 4}, drawing position 2 removes the 4 at position 0 and leaves {7, 4}, so a
        // value listed twice can be picked twice.
        selectables.erase(std::find(selectables.begin(), selectables.end(), value));
    }
    return picked;
}

} // namespace Game::Match

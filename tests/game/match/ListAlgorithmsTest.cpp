#include "game/match/ListAlgorithms.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using Game::Match::ListAlgorithms;

TEST(ListAlgorithms, SelectionBetweenDrawsIndependentlyWithBothEnds)
{
    Engine::Random random(5);
    const auto picks = ListAlgorithms::GetSelectionBetween(random, 2, 4, 600);
    ASSERT_EQ(picks.size(), 600u);
    std::map<int, int> counts;
    for (const int pick : picks) {
        ++counts[pick];
    }
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_GT(counts[2], 0);
    EXPECT_GT(counts[4], 0);
}

TEST(ListAlgorithms, ExclusiveSelectionRemovesFirstOccurrenceOfEachDraw)
{
    Engine::Random random(9);
    std::vector<int> pool { 1, 2, 3, 4, 5, 6, 7 };
    auto picks = ListAlgorithms::GetExclusiveSelection(random, pool, 5);
    EXPECT_EQ(pool.size(), 2u);
    for (const int left : pool) {
        EXPECT_EQ(std::count(picks.begin(), picks.end(), left), 0);
    }
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(std::adjacent_find(picks.begin(), picks.end()), picks.end());

    // A repeated value may be drawn as often as it appears.
    std::vector<int> twice { 8, 8 };
    EXPECT_EQ(ListAlgorithms::GetExclusiveSelection(random, twice, 2), (std::vector<int> { 8, 8 }));
    EXPECT_TRUE(twice.empty());
}

} // namespace

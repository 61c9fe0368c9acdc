/*
 * Draws numbers and list entries through seeded WorldDraws and checks range, count and repeats.
 * The fixed seeds make each run draw the same values.
 */
#include "game/match/random/ListAlgorithms.h"

#include "engine/core/Random.h"
#include "game/match/random/WorldDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using Game::Match::ListAlgorithms;

TEST(ListAlgorithms, SelectionBetweenDrawsIndependentlyWithBothEnds)
{
    Engine::Random random(5);
    Game::Match::WorldDraws draws(random);
    const auto picks = ListAlgorithms::GetSelectionBetween(draws, 2, 4, 600);
    ASSERT_EQ(picks.size(), 600u);
    std::map<int, int> counts;
    for (const int pick : picks) {
        ++counts[pick];
    }
    // The size is checked before the lookups below, because operator[] on a map inserts a missing
    // key and would raise it.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_GT(counts[2], 0);
    EXPECT_GT(counts[4], 0);
}

TEST(ListAlgorithms, ExclusiveSelectionTakesEachPositionOnce)
{
    Engine::Random random(9);
    Game::Match::WorldDraws draws(random);
    const std::vector<int> pool { 1, 2, 3, 4, 5, 6, 7 };
    auto picks = ListAlgorithms::GetExclusiveSelection(draws, pool, 5);
    ASSERT_EQ(picks.size(), 5u);
    // Sorting puts equal values side by side, which adjacent_find needs to notice a repeat. The
    // pool's values all differ, so a repeat would mean a position was drawn twice.
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(std::adjacent_find(picks.begin(), picks.end()), picks.end()) << "no value twice";
    for (const int pick : picks) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), pick), pool.end());
    }
    // A repeated value may be drawn as often as it appears.
    EXPECT_EQ(ListAlgorithms::GetExclusiveSelection(draws, { 8, 8 }, 2), (std::vector<int> { 8, 8 }));
}

} // namespace

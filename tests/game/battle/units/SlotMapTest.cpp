/*
 * Checks which slot SlotMap gives to a new entry and what refused or clearing calls leave behind.
 * Order lists the ids as ForEach visits them, so an id's place in the list shows the slot it took.
 * The parameterised cases replay short scripts of adds and removals, and the single tests cover
 * duplicate ids, absent ids and Clear.
 */
#include "game/battle/units/SlotMap.h"

#include "engine/core/Fatal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Battle::SlotMap;

struct Unit {
    int Tag = 0;
};

std::vector<int> Order(const SlotMap<Unit>& map)
{
    std::vector<int> ids;
    map.ForEach([&](int id, const Unit&) { ids.push_back(id); });
    return ids;
}

struct SlotCase {
    const char* Name;
    std::vector<int> Steps; // positive: add that id; negative: remove its absolute value
    std::vector<int> Expected;
};

class SlotOrder : public testing::TestWithParam<SlotCase> { };

TEST_P(SlotOrder, NewEntryTakesTheMostRecentlyFreedSlot)
{
    // Script ids index this vector, so they must stay below 16. It is built before the map and
    // keeps its size, so the units added by reference stay in place.
    std::vector<Unit> units(16);
    SlotMap<Unit> map;
    for (const int step : GetParam().Steps) {
        if (step > 0) {
            map.Add(step, units.at(static_cast<std::size_t>(step)));
        } else {
            EXPECT_TRUE(map.Remove(-step));
        }
    }
    EXPECT_EQ(Order(map), GetParam().Expected);
    EXPECT_EQ(map.Count(), static_cast<int>(GetParam().Expected.size()));
}

// In LastFreedFirst, removing 1 and then 3 frees the first and then the third slot; 5 takes the
// third, 6 the first, giving 6, 2, 5.
INSTANTIATE_TEST_SUITE_P(Registry, SlotOrder,
    testing::Values(SlotCase { "InsertionOrderWithoutRemovals", { 3, 1, 2 }, { 3, 1, 2 } },
        SlotCase { "ReuseOfTheOnlyFreedSlot", { 1, 2, 3, -2, 4 }, { 1, 4, 3 } },
        SlotCase { "LastFreedFirst", { 1, 2, 3, -1, -3, 5, 6 }, { 6, 2, 5 } },
        SlotCase { "FreedSlotsUsedBeforeNewOnes", { 1, 2, -1, 3, 4 }, { 3, 2, 4 } },
        SlotCase { "RemoveEverythingThenRefill", { 1, 2, -2, -1, 7, 8, 9 }, { 7, 8, 9 } }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SlotMap, DuplicateIdentifierIsAnErrorAndChangesNothing)
{
    Unit a;
    Unit b;
    SlotMap<Unit> map;
    map.Add(4, a);
    EXPECT_THROW(map.Add(4, b), Engine::FatalError);
    EXPECT_EQ(map.Find(4), &a);
    EXPECT_EQ(map.Count(), 1);
}

TEST(SlotMap, RemovingAnAbsentIdentifierFreesNoSlot)
{
    Unit a;
    Unit b;
    Unit c;
    SlotMap<Unit> map;
    map.Add(1, a);
    map.Add(2, b);
    EXPECT_FALSE(map.Remove(9));
    EXPECT_TRUE(map.Remove(1));
    // A second removal must not free the slot again, or 3 and 9 would both be given the first
    // slot.
    EXPECT_FALSE(map.Remove(1));
    map.Add(3, c);
    map.Add(9, a);
    EXPECT_EQ(Order(map), (std::vector<int> { 3, 2, 9 }));
    EXPECT_EQ(map.Find(1), nullptr);
}

TEST(SlotMap, ClearForgetsFreedSlots)
{
    Unit a;
    SlotMap<Unit> map;
    map.Add(1, a);
    map.Add(2, a);
    // Leaves one freed slot pending, so Clear has something to forget.
    map.Remove(1);
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    map.Add(5, a);
    map.Add(6, a);
    EXPECT_EQ(Order(map), (std::vector<int> { 5, 6 }));
}

} // namespace

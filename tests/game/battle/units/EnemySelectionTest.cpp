#include "game/battle/units/EnemySelection.h"

#include "engine/core/Vec2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Battle::SelectEnemies;
using Game::Battle::SlotMap;

// Carries just a name for the expectations plus the IsDie and GetPosition that the selection
// reads, so no world or hero is needed.
struct FakeUnit {
    std::string Name;
    float X = 0;
    bool Dead = false;

    bool IsDie() const { return Dead; }
    Engine::Vec2 GetPosition() const { return { X, 0.0F }; }
};

struct SelectionCase {
    const char* Name;
    std::vector<FakeUnit> Enemies; // in registry order
    bool IsMine;
    bool IsFront;
    // An upper limit: 0 gives an empty result, and a count above the number of living enemies
    // gives all of them in registry order.
    int Count;
    std::vector<std::string> Expected; // in result order
};

class GetEnemiesPhases : public testing::TestWithParam<SelectionCase> { };

// With x 6, 8, 5, 4 and a count of 2, the kept pair starts as A, B. C (5) beats A (6) and takes
// its place, then D (4) is held against the updated pair and beats C, which leaves D, B. C is
// dropped although it is closer than B: the result is not a sorted best two. An equal x does not
// replace.
TEST_P(GetEnemiesPhases, KeepsPhaseOrderAndReplacesTheFirstBeatenEntry)
{
    std::vector<FakeUnit> units = GetParam().Enemies;
    SlotMap<FakeUnit> map;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The index serves as the key, so the map holds the units in the order the case lists
        // them.
        map.Add(static_cast<int>(i), units[i]);
    }
    std::vector<std::string> names;
    for (const FakeUnit* unit : SelectEnemies(map, GetParam().IsMine, GetParam().IsFront, GetParam().Count)) {
        names.push_back(unit->Name);
    }
    // Comparing whole vectors checks order and length as well as membership.
    EXPECT_EQ(names, GetParam().Expected);
}

// Player looking at the opponent's front: the smallest x wins. Opponent looking at the
// player's front: the largest x wins. Back flips both.
INSTANTIATE_TEST_SUITE_P(Registry, GetEnemiesPhases,
    testing::Values(SelectionCase { "DeadFirstThenThreeLiving",
                        { { "A", 9, true }, { "B", 5, false }, { "C", 3, false }, { "D", 1, false } }, true, true, 2,
                        { "D", "C" } },
        SelectionCase { "DeadFirstNobodyBeatsTheWindow",
            { { "A", 0, true }, { "B", 1, false }, { "C", 2, false }, { "D", 8, false } }, true, true, 2,
            { "B", "C" } },
        SelectionCase { "EveryEnemyDead", { { "A", 1, true }, { "B", 2, true } }, true, true, 1, {} },
        SelectionCase { "CountZero", { { "A", 1, false } }, true, true, 0, {} },
        SelectionCase { "NoEnemies", {}, false, true, 3, {} },
        SelectionCase { "CountAboveTotalKeepsRegistryOrder", { { "A", 4, false }, { "B", 1, true }, { "C", 2, false } },
            true, true, 5, { "A", "C" } },
        SelectionCase {
            "WindowRunsPastTheEnd", { { "A", 0, true }, { "B", 0, true }, { "C", 3, false } }, true, true, 2, { "C" } },
        SelectionCase { "OpponentFrontIsLargestX", { { "A", 2, false }, { "B", 7, false }, { "C", 5, false } }, false,
            true, 1, { "B" } },
        SelectionCase { "PlayerBackIsLargestX", { { "A", 2, false }, { "B", 7, false }, { "C", 5, false } }, true,
            false, 1, { "B" } },
        SelectionCase { "OpponentBackIsSmallestX", { { "A", 2, false }, { "B", 7, false }, { "C", 1, false } }, false,
            false, 1, { "C" } },
        SelectionCase { "EqualXNeverReplaces", { { "A", 3, false }, { "B", 3, false } }, true, true, 1, { "A" } },
        SelectionCase { "DeadInPhaseTwoSkipped", { { "A", 5, false }, { "B", 4, false }, { "C", 0, true } }, true, true,
            1, { "B" } },
        SelectionCase { "NotAlwaysTheExactBestTwo", { { "A", 1, false }, { "B", 2, false }, { "C", 0, false } }, true,
            true, 2, { "C", "B" } },
        SelectionCase { "LaterCandidateComparedWithUpdatedEntries",
            { { "A", 6, false }, { "B", 8, false }, { "C", 5, false }, { "D", 4, false } }, true, true, 2,
            { "D", "B" } }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(GetEnemies, DeadFirstCaseNeverReturnsAUnitTwice)
{
    // The dead A takes no place, so B and C are the two kept first and D is the sole later
    // candidate.
    std::vector<FakeUnit> units { { "A", 0, true }, { "B", 3, false }, { "C", 2, false }, { "D", 1, false } };
    SlotMap<FakeUnit> map;
    for (std::size_t i = 0; i < units.size(); ++i) {
        map.Add(static_cast<int>(i), units[i]);
    }
    const auto found = SelectEnemies(map, true, true, 2);
    ASSERT_EQ(found.size(), 2U);
    // The entries are pointers, so this compares identity and not names.
    EXPECT_NE(found[0], found[1]);
    // D beats B, the first kept entry, and stops there: C stays.
    EXPECT_EQ(found[0]->Name, "D");
    EXPECT_EQ(found[1]->Name, "C");
}

} // namespace

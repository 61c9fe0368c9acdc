/*
 * Tests the trait tree on a fresh player: which traits may be levelled, what a level-up or a reset
 * changes and announces, and which passives and spells follow from the taken traits. Two ways of
 * arranging are used. SetLevel writes a level straight into a trait and skips the rules, while
 * LevelUp goes through them and spends a point. A fresh player has one trait point, so tests
 * needing more add them first. The energy tests show that traits also reach into the currency
 * record and its timer.
 */
#include "ProgressGame.h"
#include "engine/core/GameObject.h"
#include "game/meta/TraitMeta.h"
#include "game/save/EnergyCalculator.h"
#include "game/save/EnergyTimeTracker.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Save::ObserverType;
using Save::UserDB;

// In the fixture, traits 1, 2 and 3 are a normal group (StartLevel 2, top level 3)
// together with 19, marked "N", and 20, marked "Y"; 13 is the trait that allows a
// second pick.
struct SelectionCase {
    const char* Name;
    std::map<int, int> Taken; // trait id -> level
    int Points;
    int Trait;
    bool CanLevelUp;
    // 0 is no point left, 1 is top level reached, 2 is blocked by the group. Points are checked
    // first, so a trait at its top level with no points gives 0. Not read when the level-up is
    // allowed.
    int Reason; // when refused
};

class TraitSelection : public ::testing::TestWithParam<SelectionCase> { };

TEST_P(TraitSelection, FollowsTheGroupRule)
{
    const SelectionCase& c = GetParam();
    ProgressTest::ProgressGame game;
    for (const auto& [id, level] : c.Taken) {
        UserDB::TraitPoint().Get(id).SetLevel(level);
    }
    // AddPoint takes a difference, so this brings the total to exactly c.Points. For a case with 0
    // points it adds 0 - 1 = -1 to the fresh player's single point.
    UserDB::TraitPoint().AddPoint(c.Points - UserDB::TraitPoint().GetTraitPoint());

    const Save::TraitPointData& trait = UserDB::TraitPoint().Get(c.Trait);
    EXPECT_EQ(trait.CanLevelUp(), c.CanLevelUp);
    if (!c.CanLevelUp) {
        EXPECT_EQ(trait.ReasonOfCannnotLevelUp(), c.Reason);
    }
}

// A normal trait is open while no other in its group is taken, or at most one other if trait 13 is
// taken. A trait is never blocked by its own level. Trait 19 gets no benefit from 13 for itself,
// yet counts as a taken one for the others. Trait 20 can always join, but once taken it uses up a
// place, so trait 1 is then refused without 13. Traits 4 and 7 lie outside the group and don't
// count.
INSTANTIATE_TEST_SUITE_P(Groups, TraitSelection,
    ::testing::Values(SelectionCase { "EmptyGroupOpen", {}, 1, 2, true, 0 },
        SelectionCase { "OneTakenBlocksTheOthers", { { 1, 1 } }, 1, 2, false, 2 },
        SelectionCase { "OwnTraitStaysOpen", { { 1, 1 } }, 1, 1, true, 0 },
        SelectionCase { "Trait13AdmitsASecond", { { 1, 1 }, { 13, 1 } }, 1, 2, true, 0 },
        SelectionCase { "Trait13AdmitsNoThird", { { 1, 1 }, { 2, 1 }, { 13, 1 } }, 1, 3, false, 2 },
        SelectionCase { "MarkedNStaysExclusiveWithTrait13", { { 1, 1 }, { 13, 1 } }, 1, 19, false, 2 },
        SelectionCase { "MarkedNCountsAsTheOneOther", { { 19, 1 }, { 13, 1 } }, 1, 1, true, 0 },
        SelectionCase { "MarkedYJoinsATakenGroup", { { 1, 1 }, { 2, 1 }, { 13, 1 } }, 1, 20, true, 0 },
        SelectionCase { "MarkedYJoinsWithoutTrait13", { { 1, 1 } }, 1, 20, true, 0 },
        SelectionCase { "TakenYBlocksTheNormalOnes", { { 20, 1 } }, 1, 1, false, 2 },
        SelectionCase { "TakenYLeavesRoomWithTrait13", { { 20, 1 }, { 13, 1 } }, 1, 1, true, 0 },
        SelectionCase { "TopLevelRefused", { { 1, 3 } }, 1, 1, false, 1 },
        SelectionCase { "NoPointLeft", {}, 0, 2, false, 0 },
        SelectionCase { "NoPointBeatsTopLevel", { { 1, 3 } }, 0, 1, false, 0 },
        SelectionCase { "OtherGroupsDoNotCount", { { 4, 1 }, { 7, 1 } }, 1, 2, true, 0 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TraitLevelUp, SpendsOnePointAndTellsTraitPointAndMission)
{
    ProgressTest::ProgressGame game;
    ProgressTest::RecordingObserver traitSeen;
    ProgressTest::RecordingObserver listSeen;
    // The trait and the list holding the points are separate subjects. Each observer must hear
    // exactly one change, of its own kind.
    UserDB::TraitPoint().Get(2).Attach(traitSeen);
    UserDB::TraitPoint().Get().Attach(listSeen);
    const int pointsBefore = UserDB::TraitPoint().GetTraitPoint();

    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(2));

    EXPECT_EQ(UserDB::TraitPoint().GetLevel(2), 1);
    EXPECT_EQ(UserDB::TraitPoint().GetTraitPoint(), pointsBefore - 1);
    EXPECT_EQ(UserDB::TraitPoint().GetTotalLevel(), 1);
    EXPECT_EQ(traitSeen.Types, std::vector<ObserverType> { ObserverType::Trait });
    EXPECT_EQ(listSeen.Types, std::vector<ObserverType> { ObserverType::TraitPoint });
}

TEST(TraitLevelUp, RefusedChangesNothing)
{
    ProgressTest::ProgressGame game;
    // Written directly, so the point stays unspent and trait 2 is refused because of its group,
    // not for want of a point.
    UserDB::TraitPoint().Get(1).SetLevel(1);
    const int pointsBefore = UserDB::TraitPoint().GetTraitPoint();
    ProgressTest::RecordingObserver seen;
    UserDB::TraitPoint().Get(2).Attach(seen);

    EXPECT_FALSE(UserDB::TraitPoint().LevelUp(2));

    EXPECT_EQ(UserDB::TraitPoint().GetLevel(2), 0);
    EXPECT_EQ(UserDB::TraitPoint().GetTraitPoint(), pointsBefore);
    EXPECT_TRUE(seen.Types.empty());
}

TEST(TraitLevelUp, SpellTraitBecomesTheEquippedSpell)
{
    ProgressTest::ProgressGame game;
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(5));
    EXPECT_EQ(UserDB::Record().GetAsInt(Save::RecordType::EquipSpell), 5);
}

TEST(TraitReset, ReturnsTheAccountLevelAsPointsForGold)
{
    ProgressTest::ProgressGame game;
    game.SetAccountLevel(12);
    // Added to the starting point this makes 12, the number an account at level 12 gets back on a
    // reset.
    UserDB::TraitPoint().AddPoint(11);
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(1));
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(1));
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(4));
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(17));
    // Makes sure a spell is equipped before the reset; otherwise the -1 below could pass without
    // the reset having cleared anything.
    ASSERT_EQ(UserDB::Record().GetAsInt(Save::RecordType::EquipSpell), 4);
    game.SetGold(2500); // the fixture's reset costs 2000
    ProgressTest::RecordingObserver listSeen;
    // Attached only now, so the four level-ups above are not in the list.
    UserDB::TraitPoint().Get().Attach(listSeen);

    ASSERT_TRUE(UserDB::TraitPoint().ResetPoint());

    // Four points were spent and 8 remained; the reset restores the full 12.
    EXPECT_EQ(UserDB::TraitPoint().GetTraitPoint(), 12);
    EXPECT_EQ(UserDB::TraitPoint().GetTotalLevel(), 0);
    EXPECT_EQ(UserDB::Currency().GetGold(), 500);
    EXPECT_EQ(UserDB::Record().GetAsInt(Save::RecordType::EquipSpell), -1);
    // The order is part of the check: the points are announced before the trait change.
    EXPECT_EQ(listSeen.Types, (std::vector<ObserverType> { ObserverType::TraitPoint, ObserverType::Trait }));
}

TEST(TraitReset, WithoutEnoughGoldChangesNothing)
{
    ProgressTest::ProgressGame game;
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(1));
    // One short of the cost of 2000.
    game.SetGold(1999);

    EXPECT_FALSE(UserDB::TraitPoint().ResetPoint());

    EXPECT_EQ(UserDB::TraitPoint().GetLevel(1), 1);
    // Still 0, as the only starting point went into trait 1 and a refused reset gives nothing
    // back.
    EXPECT_EQ(UserDB::TraitPoint().GetTraitPoint(), 0);
    EXPECT_EQ(UserDB::Currency().GetGold(), 1999);
}

TEST(TraitEnergy, RechargeTraitRestartsTheRunningWait)
{
    ProgressTest::ProgressGame game;
    auto& tracker = game.World().CreateObject("Services").AddComponent<Save::EnergyTimeTracker>();
    game.Frames().Frames(1);
    // Spending one energy is what sets the recharge wait going.
    UserDB::Currency().AddEnergy(-1, true);
    const int energy = UserDB::Currency().GetEnergy();
    const int coolTime = Save::EnergyCalculator::GetEnergyCoolTime();
    ASSERT_TRUE(tracker.IsWaiting());

    // No frames have run since the wait began, so the restarted wait is the full shorter time.
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(18));
    const int shorter = Save::EnergyCalculator::GetEnergyCoolTime();
    ASSERT_LT(shorter, coolTime);

    game.Frames().RunFor(shorter - 0.5);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), energy);
    // Now half a second past the shorter time. Both times are whole seconds, so the old, longer
    // wait would still have at least half a second to go, and the energy can only come from a
    // restarted one.
    game.Frames().RunFor(1);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), energy + 1);
}

TEST(TraitEnergy, ResettingTheCapTraitReannouncesTheEnergy)
{
    ProgressTest::ProgressGame game;
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(17));
    game.SetGold(5000);
    ProgressTest::RecordingObserver seen;
    UserDB::Currency().Get().Attach(seen);
    const int energy = UserDB::Currency().GetEnergy();

    ASSERT_TRUE(UserDB::TraitPoint().ResetPoint());

    // The amount stays the same, yet one Energy change must still be sent, so that views showing
    // it together with its cap are redrawn.
    EXPECT_EQ(seen.Count(Save::ObserverType::Energy), 1);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), energy);
}

TEST(TraitOpening, FollowsTheAccountLevelOnly)
{
    ProgressTest::ProgressGame game;
    // Trait 13 opens at 12; the selection rule alone would allow it earlier.
    game.SetAccountLevel(11);
    EXPECT_FALSE(UserDB::TraitPoint().Get(13).IsOpened());
    // IsOpened and CanLevelUp are separate answers: the second ignores the account level, so a
    // caller that needs both has to ask both.
    EXPECT_TRUE(UserDB::TraitPoint().Get(13).CanLevelUp());
    game.SetAccountLevel(12);
    EXPECT_TRUE(UserDB::TraitPoint().Get(13).IsOpened());
}

TEST(TraitPassives, AreTheTakenPassiveTraitsInTableOrder)
{
    ProgressTest::ProgressGame game;
    // Set out of order on purpose: the result must come in table order, not in the order taken. 4
    // is a spell, and it and 17 must be left out.
    for (const int id : { 8, 4, 1, 17 }) {
        UserDB::TraitPoint().Get(id).SetLevel(1);
    }
    std::vector<int> ids;
    for (const Save::TraitPointData* trait : UserDB::TraitPoint().GetPassives()) {
        ids.push_back(trait->Id());
    }
    EXPECT_EQ(ids, (std::vector<int> { 1, 8 }));
}

// Spells: 4, 5 and 6 form the spell group; 10 is the random spell.
struct SpellCase {
    const char* Name;
    std::map<int, int> Taken;
    int ASpell; // 0 for none
    bool HaveTwo;
    std::vector<int> Two;
    // Differs from HaveTwo: two spells can be owned while only one button is shown.
    bool ShowsTwo;
};

class SpellChoice : public ::testing::TestWithParam<SpellCase> { };

TEST_P(SpellChoice, PicksTheSpellButtons)
{
    const SpellCase& c = GetParam();
    ProgressTest::ProgressGame game;
    for (const auto& [id, level] : c.Taken) {
        UserDB::TraitPoint().Get(id).SetLevel(level);
    }
    const Meta::TraitMeta* one = UserDB::TraitPoint().GetASpell();
    EXPECT_EQ(one == nullptr ? 0 : one->Id, c.ASpell);
    EXPECT_EQ(UserDB::TraitPoint().HaveTwoSpell(), c.HaveTwo);
    std::vector<int> two;
    for (const Meta::TraitMeta* row : UserDB::TraitPoint().GetTwoSpell()) {
        two.push_back(row->Id);
    }
    EXPECT_EQ(two, c.Two);
    EXPECT_EQ(UserDB::TraitPoint().ShowsTwoSpells(), c.ShowsTwo);
}

// ShowsTwo needs trait 13 on top of two spells: 5 and 6 without it count as two but show one. A
// single spell at level 2 is still one spell. The random spell 10 fills both places as { 10, 10 }
// and pushes out a taken 4, but it too needs 13 to show two.
INSTANTIATE_TEST_SUITE_P(Spells, SpellChoice,
    ::testing::Values(SpellCase { "None", {}, 0, false, {}, false },
        SpellCase { "One", { { 5, 2 } }, 5, false, { 5 }, false },
        SpellCase { "TwoInGroupOrder", { { 6, 1 }, { 4, 1 }, { 13, 1 } }, 4, true, { 4, 6 }, true },
        SpellCase { "TwoWithoutTrait13ShowOne", { { 6, 1 }, { 5, 1 } }, 5, true, { 5, 6 }, false },
        SpellCase { "RandomStandsForBoth", { { 10, 1 } }, 10, true, { 10, 10 }, false },
        SpellCase { "RandomBeatsTakenSpells", { { 10, 1 }, { 4, 1 }, { 13, 1 } }, 10, true, { 10, 10 }, true }),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

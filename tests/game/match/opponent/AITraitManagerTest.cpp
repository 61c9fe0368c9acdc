/*
 * Checks how the opponent gets its traits from a row of meta data and how it casts the spells
 * among them. A started match is given a scripted set of picks and a hand-made row; the trait
 * manager then fills four slots, whose first and last can hold spells. Casts are made directly
 * through the manager or provoked by summoning the player's heroes. Their effects are read back
 * from the battle log by counting lines, after running the match far enough for delayed effects to
 * land.
 */
#include "game/match/opponent/AITraitManager.h"

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/Character.h"
#include "game/match/MatchRig.h"
#include "game/meta/AIMeta.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace {

using Game::Battle::HarnessSetup;
using Game::Match::AITraitManager;
using Testing::MatchRig;
using Testing::ScriptedDraws;

Meta::AIMeta Row(std::vector<int> trait1, std::vector<int> trait2, std::vector<int> trait3, int level = 1)
{
    Meta::AIMeta row;
    row.TraitId1 = std::move(trait1);
    row.TraitId2 = std::move(trait2);
    row.TraitId3 = std::move(trait3);
    row.TraitLevel = level;
    return row;
}

// Counts the log lines whose text after the first space, where the time ends, starts with
// `prefix`. A line without a space is compared from its beginning, since npos + 1 wraps to 0.
int Lines(const std::string& log, const std::string& prefix)
{
    std::istringstream in(log);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        count += line.compare(line.find(' ') + 1, prefix.size(), prefix) == 0 ? 1 : 0;
    }
    return count;
}

// A started match whose opponent gets the traits of `row` through `picks`.
struct TraitMatch {
    explicit TraitMatch(const Meta::AIMeta& row, std::deque<int> picks, HarnessSetup setup = {})
        : Rig(std::move(setup), true)
    {
        // The match has to be running before its trait manager is fetched and given new traits.
        Rig.Harness().Step();
        Rig.Harness().Step();
        Traits = Rig.Harness().Manager().GetGameObject().GetComponent<AITraitManager>();
        Picks.Ints = std::move(picks);
        // The script goes in before SetTrait, because the slots are drawn inside that call.
        Traits->SetDraws(Picks);
        Traits->SetTrait(row);
    }

    MatchRig Rig;
    ScriptedDraws Picks;
    AITraitManager* Traits = nullptr;
};

struct SlotCase {
    const char* Name;
    Meta::AIMeta Row;
    std::deque<int> Picks;
    // One trait from each of the three lists, then the second spell; 0 is an empty slot. The
    // fourth is filled when the third slot holds trait 13, with the entry of the first list that
    // was not picked: { 4, 5 } with pick 1 gives 5 first and 4 last.
    std::array<int, 4> Expected;
    // Follows the first slot: a 0 there leaves nothing to cast.
    bool CanCast;
};

class OpponentTraitSlots : public testing::TestWithParam<SlotCase> { };

TEST_P(OpponentTraitSlots, FromTheRowsThreeLists)
{
    TraitMatch match(GetParam().Row, GetParam().Picks);
    EXPECT_EQ(match.Traits->Traits(), GetParam().Expected);
    EXPECT_EQ(match.Traits->CanUseSpell(), GetParam().CanCast);
}

INSTANTIATE_TEST_SUITE_P(Rows, OpponentTraitSlots,
    testing::Values(SlotCase { "OneSpell", Row({ 4, 5, 6 }, { 1 }, { 2 }), { 2, 0, 0 }, { 6, 1, 2, 0 }, true },
        SlotCase { "SecondSpellIsTheOther", Row({ 4, 5 }, { 1 }, { 13 }), { 0, 0, 0, 0 }, { 4, 1, 13, 5 }, true },
        SlotCase { "AndViceVersa", Row({ 4, 5 }, { 1 }, { 13 }), { 1, 0, 0, 0 }, { 5, 1, 13, 4 }, true },
        SlotCase { "NoSpell", Row({ 0 }, { 14 }, { 2 }), { 0, 0, 0 }, { 0, 14, 2, 0 }, false },
        SlotCase { "SecondSlotMayBeEmpty", Row({ 0, 4 }, { 1 }, { 13 }), { 1, 0, 0, 0 }, { 4, 1, 13, 0 }, true }),
    [](const testing::TestParamInfo<SlotCase>& info) { return info.param.Name; });

TEST(OpponentSpells, BothSpellsCastTogetherOnlyWhenTheSecondExists)
{
    {
        // One game at a time: this one goes before the next.
        TraitMatch two(Row({ 4, 5 }, { 1 }, { 13 }), { 0, 0, 0, 0 });
        ASSERT_TRUE(two.Traits->CheckSpell());
        two.Rig.RunUntil(two.Rig.Harness().Time() + 1.0); // the meteor's impact
        // Trait 13 does not weaken the opponent's spells: the meteor keeps its full 120, where the
        // player's with the same trait drops to 84.
        EXPECT_EQ(Lines(two.Rig.Harness().Log().Text(), "spell yours trait=4 amount=120.00"), 1);
        EXPECT_EQ(Lines(two.Rig.Harness().Log().Text(), "spell yours trait=5 amount=2.00"), 1);
    }
    TraitMatch lone(Row({ 0, 4 }, { 1 }, { 13 }), { 1, 0, 0, 0 });
    ASSERT_TRUE(lone.Traits->CheckSpell());
    lone.Rig.RunUntil(lone.Rig.Harness().Time() + 1.0);
    // The empty second slot must not log a cast of its own.
    EXPECT_EQ(Lines(lone.Rig.Harness().Log().Text(), "spell yours"), 1);
}

TEST(OpponentSpells, DoubleStrengthDoublesValuesAndCoolDown)
{
    TraitMatch match(Row({ 6 }, { 11 }, { 2 }), { 0, 0, 0 });
    // Trait 11 in the second slot doubles both sides of the bargain: a cool-down of 40 s and 360
    // damage instead of 180.
    EXPECT_EQ(match.Traits->CoolTime(), 40);
    ASSERT_TRUE(match.Traits->CheckSpell());
    EXPECT_FALSE(match.Traits->CanUseSpell());
    EXPECT_FALSE(match.Traits->CheckSpell()) << "cooling down";
    EXPECT_EQ(Lines(match.Rig.Harness().Log().Text(), "spell yours trait=6 amount=360.00"), 1);
    // The cast came just after the start, so 39.5 and 41.0 lie on either side of the end of the 40
    // s.
    match.Rig.RunUntil(39.5);
    EXPECT_FALSE(match.Traits->CanUseSpell());
    match.Rig.RunUntil(41.0);
    EXPECT_TRUE(match.Traits->CanUseSpell());
}

// The player's hero that brings the count to the threshold makes the opponent cast;
// the poison it triggers reaches it once, not once as present and again as saved.
TEST(OpponentSpells, ThresholdHeroTriggersThePoisonAndTakesItOnce)
{
    TraitMatch match(Row({ 6 }, { 1 }, { 2 }), { 0, 0, 0 });
    Game::Battle::CharacterHolder& holder = match.Rig.Holder();
    const int threshold = holder.GetYourSpellNeedFriendCount();
    ASSERT_GE(threshold, 1);
    for (int i = 0; i < threshold; ++i) {
        const std::string before = match.Rig.Harness().Log().Text();
        // Read before each summon, so an early cast fails at the hero that caused it.
        EXPECT_EQ(Lines(before, "spell yours"), 0) << "no cast before hero " << i;
        match.Rig.Harness().SummonNow({ .Time = 0, .IsMine = true, .Id = 3, .Star = 1, .Level = 1 });
    }
    const std::string log = match.Rig.Harness().Log().Text();
    // The target count includes the hero that has just arrived, so it must already be on the field
    // when the cast is made.
    EXPECT_EQ(Lines(log, "spell yours trait=6 amount=180.00 targets=" + std::to_string(threshold)), 1);
    // A cast leaves the holder with a usable count for the next one, not zero.
    EXPECT_NE(holder.GetYourSpellNeedFriendCount(), 0);
    // Longer than the poison's five seconds, so all its ticks are in the log.
    match.Rig.RunUntil(match.Rig.Harness().Time() + 6.0);
    const std::string after = match.Rig.Harness().Log().Text();
    for (int i = 0; i < threshold; ++i) {
        // 25 ticks of 7.2 make up the 180. The last hero would show more if it also took the
        // poison saved for later arrivals. The space after the number keeps hero 1 apart from hero
        // 10.
        EXPECT_EQ(Lines(after, "hit mine#" + std::to_string(i) + " Dot 7.2"), 25) << "hero " << i;
    }
}

TEST(OpponentSpells, NoTraitManagerNoCastAndNoNewThreshold)
{
    MatchRig rig(HarnessSetup {}, true);
    Game::Battle::CharacterHolder& holder = rig.Holder();
    holder.SetAITraitManager(nullptr);
    const int threshold = holder.GetYourSpellNeedFriendCount();
    // Two heroes beyond the threshold, so reaching it and passing it are both covered without a
    // manager to cast.
    for (int i = 0; i < threshold + 2; ++i) {
        rig.Harness().SummonNow({ .Time = 0, .IsMine = true, .Id = 3, .Star = 1, .Level = 1 });
    }
    EXPECT_EQ(holder.GetYourSpellNeedFriendCount(), threshold);
    EXPECT_EQ(Lines(rig.Harness().Log().Text(), "spell"), 0);
}

TEST(SavedSpellEffects, TheNextMatchStartsWithoutThem)
{
    MatchRig rig(HarnessSetup {}, true);
    Game::Battle::CharacterHolder& holder = rig.Holder();
    holder.AddBuff(true, "PoisonCloud", [](Game::Battle::Character&) {});
    holder.AddBuff(false, "PoisonCloud", [](Game::Battle::Character&) {});
    // Effects saved for later arrivals are kept per side, and Clear has to drop both; one left
    // behind would act on heroes of the next match.
    holder.Clear();
    EXPECT_FALSE(holder.HasBuff(true, "PoisonCloud"));
    EXPECT_FALSE(holder.HasBuff(false, "PoisonCloud"));
}

} // namespace

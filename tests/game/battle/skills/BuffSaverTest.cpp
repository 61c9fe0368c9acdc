/*
 * Checks the saver that remembers lasting buffs and spell effects for units that arrive later.
 * Skills are saved as a source id with a skill id, grouped by kind, and the return values tell
 * when a kind gains its first entry or loses its last. Spell effects are saved as callbacks under
 * a name. AdjustTo then plays the saved entries onto a newcomer: skills when its first argument is
 * true, spell effects when it is false. The last test covers the slot order of the map type on its
 * own.
 */
#include "game/battle/skills/BasicBuffSaver.h"
#include "game/battle/skills/SkillFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Meta::CharacterClass;
using Meta::SkillCondition;
using Meta::SkillType;
using Meta::TargetSort;
using Meta::TargetType;
using SkillTesting::FakeUnit;
using SkillTesting::FatalText;
using SkillTesting::MakeSkill;
using Saver = Game::Battle::BasicBuffSaver<Game::Battle::ISkillUnit>;

class BuffSaverTest : public testing::Test {
protected:
    // Rows 1 and 2 share a kind with different amounts, row 3 is for Wizards, row 4 for its owner
    // alone, and rows 5 and 6 have kinds that the saver refuses.
    BuffSaverTest()
    {
        rows.Add(MakeSkill(
            1, SkillType::AttackBuff, SkillCondition::Alive, 40, TargetType::Friends, TargetSort::ExceptSelf));
        rows.Add(MakeSkill(
            2, SkillType::AttackBuff, SkillCondition::Alive, 25, TargetType::Friends, TargetSort::ExceptSelf));
        rows.Add(MakeSkill(
            3, SkillType::MoveSpeedBuff, SkillCondition::Alive, 150, TargetType::Friends, TargetSort::Wizard));
        rows.Add(MakeSkill(4, SkillType::DefenceBuff, SkillCondition::Alive, 30, TargetType::Self));
        rows.Add(MakeSkill(5, SkillType::Attack, SkillCondition::Alive, 200, TargetType::Enemy));
        rows.Add(MakeSkill(6, SkillType::Time, SkillCondition::Alive, 10, TargetType::Friends, TargetSort::ExceptSelf));
    }

    SkillTesting::SkillRows rows;
    // Declared after rows because its lookup points into that member, which has to be built first
    // and destroyed last.
    Saver saver { rows.Lookup() };
};

// One call on the saver; expected is what AddBuff or RemoveBuff must return.
struct SaveStep {
    bool add;
    int source;
    int skillId;
    bool expected;
};

TEST_F(BuffSaverTest, AddTellsTheFirstOfAKindAndRemoveTheLastGone)
{
    const std::vector<SaveStep> steps {
        { true, 10, 1, true }, // first attack buff
        { true, 11, 2, false }, // second attack buff
        { true, 12, 3, true }, // another kind starts its own list
        { false, 10, 1, false }, // 11 still saved
        { false, 99, 2, false }, // never saved
        { false, 11, 2, true }, // attack kind now empty
        { false, 11, 2, false }, // a second removal is not a second "last"
        { true, 13, 1, true }, // the kind starts over
    };
    for (const SaveStep& step : steps) {
        const bool result
            = step.add ? saver.AddBuff(step.source, step.skillId) : saver.RemoveBuff(step.source, step.skillId);
        EXPECT_EQ(result, step.expected) << (step.add ? "add " : "remove ") << step.source << " / " << step.skillId;
    }
}

TEST_F(BuffSaverTest, ANewFriendGetsTheSavedSkillsThatTargetIt)
{
    saver.AddBuff(10, 1);
    saver.AddBuff(11, 2);
    saver.AddBuff(12, 3);
    saver.AddBuff(13, 4);

    FakeUnit melee(20, CharacterClass::Melee);
    FakeUnit wizard(21, CharacterClass::Wizard);
    saver.AdjustTo(true, melee);
    saver.AdjustTo(true, wizard);

    // Both attack buffs are held; the stronger is in force.
    EXPECT_EQ(melee.InForce(SkillType::AttackBuff), 40);
    // The newcomer holds each buff under the id of the hero that saved it, so taking away source
    // 10 uncovers the 25 from source 11.
    EXPECT_TRUE(melee.Buffs.RemoveBuff(10, SkillType::AttackBuff));
    EXPECT_EQ(melee.InForce(SkillType::AttackBuff), 25);
    // Wizards only, and a self-targeted row never reaches a newcomer.
    EXPECT_EQ(melee.Buffs.Get(SkillType::MoveSpeedBuff), -1);
    EXPECT_EQ(wizard.InForce(SkillType::MoveSpeedBuff), 150);
    EXPECT_EQ(melee.Buffs.Get(SkillType::DefenceBuff), -1);
    EXPECT_EQ(wizard.Buffs.Get(SkillType::DefenceBuff), -1);
}

TEST_F(BuffSaverTest, SpellEffectsReachOnlyTheOtherSideAndSurviveAClear)
{
    std::vector<std::string> order;
    saver.AddBuff("PoisonCloud", [&](Game::Battle::ISkillUnit& unit) {
        order.push_back("poison");
        unit.DotAttacked(4, 0.2f, 5);
    });
    saver.AddBuff("Chill", [&](Game::Battle::ISkillUnit& unit) {
        order.push_back("chill");
        unit.Freeze(2, false);
    });
    saver.AddBuff(10, 1);
    // Called with both sorts of entry saved, so the checks below show that the skill lists go and
    // the named effects stay.
    saver.Clear();

    FakeUnit friendly(1);
    saver.AdjustTo(true, friendly);
    EXPECT_TRUE(friendly.Dots.empty());
    EXPECT_EQ(friendly.Buffs.Get(SkillType::AttackBuff), -1) << "Clear empties the skill lists";

    FakeUnit enemy(2);
    saver.AdjustTo(false, enemy);
    EXPECT_EQ(order, (std::vector<std::string> { "poison", "chill" }));
    // The fake unit records the damage per tick times the ticks: 4 * 5 = 20.
    EXPECT_EQ(enemy.Dots, std::vector<float> { 20 });
    EXPECT_EQ(enemy.Freezes, std::vector<float> { 2 });
    EXPECT_EQ(enemy.Buffs.Get(SkillType::AttackBuff), -1) << "saved skills never reach enemies";

    // Removing a name affects later arrivals only through the saver; the chill entry must still
    // reach them.
    saver.RemoveBuff("PoisonCloud");
    FakeUnit later(3);
    saver.AdjustTo(false, later);
    EXPECT_TRUE(later.Dots.empty());
    EXPECT_EQ(later.Freezes.size(), 1u);
}

TEST_F(BuffSaverTest, ASpellEffectNameIsSavedOnceAtATime)
{
    int runs = 0;
    saver.AddBuff("PoisonCloud", [&](Game::Battle::ISkillUnit&) { ++runs; });
    // The refused callback would add 10, so runs being 1 after the next AdjustTo shows that the
    // first one stayed in place.
    EXPECT_FALSE(
        FatalText([&] { saver.AddBuff("PoisonCloud", [&](Game::Battle::ISkillUnit&) { runs += 10; }); }).empty());
    FakeUnit enemy(2);
    saver.AdjustTo(false, enemy);
    EXPECT_EQ(runs, 1);
    saver.RemoveBuff("PoisonCloud");
    saver.AddBuff("PoisonCloud", [&](Game::Battle::ISkillUnit&) { runs += 100; });
    saver.AdjustTo(false, enemy);
    // The name was free again after its removal: 1 from the first callback plus 100 from the new
    // one.
    EXPECT_EQ(runs, 101);
}

TEST_F(BuffSaverTest, ASkillWithoutBuffListsFailsWithTheFixedText)
{
    // Both ids exist in rows, so the failure comes from the kind of the skill and not from a
    // failed lookup.
    for (int skillId : { 5, 6 }) {
        EXPECT_EQ(FatalText([&] { saver.AddBuff(10, skillId); }), "잘못된 스킬 타입 접근") << skillId;
        EXPECT_EQ(FatalText([&] { saver.RemoveBuff(10, skillId); }), "잘못된 스킬 타입 접근") << skillId;
    }
}

TEST(SlotOrderedMap, ANewEntryTakesTheMostRecentlyFreedSlot)
{
    Game::Battle::SlotOrderedMap<int, char> map;
    for (int key : { 1, 2, 3, 4 }) {
        // Keys 1 to 4 carry 'a' to 'd' in slots one to four.
        map.Insert(key, static_cast<char>('a' + key - 1));
    }
    map.Erase(2);
    map.Erase(4);
    map.Insert(5, 'e'); // takes 4's slot
    map.Insert(6, 'f'); // takes 2's slot
    map.Insert(7, 'g'); // a new slot at the end
    // A key already present is refused and keeps its value, which is why the walk below starts
    // with 'a' and not 'z'.
    EXPECT_FALSE(map.Insert(1, 'z'));
    std::string order;
    map.ForEach([&](int, char value) { order += value; });
    EXPECT_EQ(order, "afceg");
    EXPECT_EQ(map.Size(), 5u);
}

} // namespace

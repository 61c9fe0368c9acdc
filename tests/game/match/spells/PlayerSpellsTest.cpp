/*
 * Checks the player's spells from the traits that grant them to the hits they land. The cool-down
 * rule is tested on its own; the other tests build a match from a set-up of traits, timed button
 * presses and timed opponent heroes, run it to a chosen moment and count lines in the battle log.
 * Those moments matter, since the meteor lands after its press and the poison keeps ticking for
 * seconds. Heroes are numbered in the log by side in order of arrival, so yours#0 is the first
 * opponent summoned.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/harness/BattleHud.h"
#include "game/match/MatchRig.h"
#include "game/match/spells/ASpellSetter.h"
#include "game/match/spells/SpellUseButton.h"
#include "game/match/spells/SpellView.h"
#include "game/match/spells/TraitCalculator.h"
#include "game/match/spells/TwoSpellSetter.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

using Game::Battle::HarnessSetup;
using Game::Battle::HarnessSummon;
using Game::Match::TraitCalculator;
using Testing::MatchRig;

// Opponent heroes that stand long enough: hero 3 has 680 hit points at level 1.
constexpr int Tank = 3;

HarnessSummon Opponent(double time)
{
    return HarnessSummon { .Time = time, .IsMine = false, .Id = Tank, .Star = 1, .Level = 1 };
}

// The log lines that start, after the time, with `prefix`.
int Lines(const std::string& log, const std::string& prefix)
{
    // The match is on the start of the text, so a prefix may stop early: "spell mine" counts casts
    // of any trait, and adding the trait and amount narrows it to one.
    std::istringstream in(log);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        count += line.compare(space + 1, prefix.size(), prefix) == 0 ? 1 : 0;
    }
    return count;
}

struct CoolCase {
    const char* Name;
    int Base;
    int Random;
    int Quick;
    int Double;
    int Expected;
};

class SpellCoolTime : public testing::TestWithParam<CoolCase> { };

TEST_P(SpellCoolTime, FromThePlayersTraits)
{
    const CoolCase& c = GetParam();
    // The traits do not combine: random comes before quick, and quick before double strength.
    // Random takes 0.7 of the base and quick 0.9, with halves going to the even number, so 15
    // gives 10.5 and then 10, or 13.5 and then 14. Double strength alone turns 15 into 30.
    EXPECT_EQ(TraitCalculator::GetSpellCoolTime(c.Base, c.Random, c.Quick, c.Double), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Traits, SpellCoolTime,
    testing::Values(CoolCase { "None", 15, 0, 0, 0, 15 }, CoolCase { "RandomRoundsHalfToEven", 15, 1, 0, 0, 10 },
        CoolCase { "QuickRoundsHalfToEven", 15, 0, 1, 0, 14 }, CoolCase { "DoubleStrengthDoubles", 15, 0, 0, 1, 30 },
        CoolCase { "RandomBeatsTheOthers", 15, 1, 1, 1, 10 }, CoolCase { "QuickBeatsDouble", 20, 0, 1, 1, 18 },
        CoolCase { "RandomOfTwenty", 20, 1, 0, 0, 14 }),
    [](const testing::TestParamInfo<CoolCase>& info) { return info.param.Name; });

struct SetterCase {
    const char* Name;
    // Trait id to level; an id that is not listed is a trait the player lacks.
    std::map<int, int> Traits;
    bool HasButton;
    bool TwoSpells;
    std::vector<std::string> Casts; // the log lines of one press
};

class SpellSetUp : public testing::TestWithParam<SetterCase> { };

TEST_P(SpellSetUp, SetterKindAndStrengthFromTraits)
{
    HarnessSetup setup;
    setup.PlayerTraits = GetParam().Traits;
    setup.SpellPresses = { 1.0 };
    MatchRig rig(setup, true);
    // One second past the press, enough for the meteor to land and write its line.
    rig.RunUntil(2.0);
    const Game::Battle::BattleHud& hud = *rig.Harness().Hud();
    // Has to stop the test on a mismatch, because the button is dereferenced below.
    ASSERT_EQ(hud.SpellButton != nullptr, GetParam().HasButton);
    if (!GetParam().HasButton) {
        return;
    }
    Engine::GameObject& view = hud.SpellButton->GetGameObject();
    // The two setters exclude each other: the view carries one or the other, never both.
    EXPECT_EQ(view.GetComponent<Game::Match::TwoSpellSetter>() != nullptr, GetParam().TwoSpells);
    EXPECT_EQ(view.GetComponent<Game::Match::ASpellSetter>() != nullptr, !GetParam().TwoSpells);
    const std::string log = rig.Harness().Log().Text();
    for (const std::string& cast : GetParam().Casts) {
        EXPECT_EQ(Lines(log, cast), 1) << cast << "\n" << log.substr(0, 2000);
    }
    // Together with the loop above this rules out extra casts, such as the second spell of a
    // player who has two but lacks trait 13.
    EXPECT_EQ(Lines(log, "spell mine"), static_cast<int>(GetParam().Casts.size()));
}

// Amounts build up in steps. Traits 4 and 6 give 120 and 180 at level 1; trait 13 casts both at
// seventy percent, 84 and 126; trait 11 then doubles those to 168 and 252.
INSTANTIATE_TEST_SUITE_P(Traits, SpellSetUp,
    testing::Values(SetterCase { "NoSpellNoButton", {}, false, false, {} },
        SetterCase { "OneSpell", { { 6, 1 } }, true, false, { "spell mine trait=6 amount=180.00" } },
        SetterCase { "HigherLevel", { { 4, 3 } }, true, false, { "spell mine trait=4 amount=300.00" } },
        SetterCase { "TwoSpellsWithoutTrait13CastTheFirst", { { 4, 1 }, { 6, 1 } }, true, false,
            { "spell mine trait=4 amount=120.00" } },
        SetterCase { "TwoSpellsAtSeventyPercent", { { 4, 1 }, { 6, 1 }, { 13, 1 } }, true, true,
            { "spell mine trait=4 amount=84.00", "spell mine trait=6 amount=126.00" } },
        SetterCase { "DoubleStrengthOnTopOfTwo", { { 4, 1 }, { 6, 1 }, { 11, 1 }, { 13, 1 } }, true, true,
            { "spell mine trait=4 amount=168.00", "spell mine trait=6 amount=252.00" } }),
    [](const testing::TestParamInfo<SetterCase>& info) { return info.param.Name; });

TEST(RandomSpell, EachPressDrawsASpellAtLeastAtLevelOne)
{
    HarnessSetup setup;
    setup.PlayerTraits = { { 10, 1 } };
    // Fifteen seconds apart, just enough for the 14 s cool-down to have passed.
    setup.SpellPresses = { 1.0, 16.0 };
    MatchRig rig(setup, true);
    // The draws name the spells by trait id. The player owns neither 5 nor 6, yet both are cast
    // with their level 1 amounts.
    rig.SpellDraws().Ints = { 5, 6 };
    rig.RunUntil(17.0);
    const std::string log = rig.Harness().Log().Text();
    EXPECT_EQ(Lines(log, "spell mine trait=5 amount=2.00"), 1);
    EXPECT_EQ(Lines(log, "spell mine trait=6 amount=180.00"), 1) << "the random spell's cool-down is 14 s";
}

TEST(SpellButton, CountsDownAndRefusesWhileCooling)
{
    HarnessSetup setup;
    setup.PlayerTraits = { { 5, 1 } };
    // With a cool-down of 20 s the first press blocks the button until 21.0. The presses at 5.0
    // and 20.5 are therefore refused and the one at 21.5 casts, which makes the two casts counted
    // at the end.
    setup.SpellPresses = { 1.0, 5.0, 20.5, 21.5 };
    MatchRig rig(setup, true);
    rig.RunUntil(1.02);
    const Game::Battle::BattleHud& hud = *rig.Harness().Hud();
    auto* button = hud.SpellButton->GetGameObject().GetComponent<Game::Match::SpellUseButton>();
    EXPECT_FALSE(button->IsUsable());
    EXPECT_EQ(button->CoolTimeText(), "20");
    rig.RunUntil(2.05);
    // The text shows whole seconds still to wait, counting a started one in full: about 18.95 s
    // are left here and it reads 19.
    EXPECT_EQ(button->CoolTimeText(), "19");
    rig.RunUntil(5.05);
    // The refusal tells the player how long is left: pressed at 5.0, ready at 21.0, so 16.
    EXPECT_NE(button->LastRefusal().find("16"), std::string::npos) << button->LastRefusal();
    rig.RunUntil(20.9);
    EXPECT_FALSE(button->IsUsable()) << "usable 20 s after the press, not before";
    rig.RunUntil(21.2);
    EXPECT_TRUE(button->IsUsable());
    EXPECT_EQ(button->CoolTimeText(), "");
    rig.RunUntil(22.0);
    EXPECT_EQ(Lines(rig.Harness().Log().Text(), "spell mine"), 2);
}

TEST(SpellButton, NotUsableBeforeTheMatchStarts)
{
    HarnessSetup setup;
    setup.PlayerTraits = { { 5, 1 } };
    MatchRig rig(setup, true);
    const Game::Battle::BattleHud& hud = *rig.Harness().Hud();
    // No step has run yet; the first one starts the match and opens the button.
    EXPECT_FALSE(hud.SpellButton->IsInteractable());
    rig.Harness().Step();
    EXPECT_TRUE(hud.SpellButton->IsInteractable());
}

TEST(PoisonSpell, PresentHeroesTakeEveryTickLaterOnesTheRest)
{
    HarnessSetup setup;
    setup.PlayerTraits = { { 6, 1 } };
    // One hero before the press at 1.0, one while the cloud hangs from 1.0 to 6.0, and one after
    // it.
    setup.Summons = { Opponent(0.5), Opponent(3.0), Opponent(7.0) };
    setup.SpellPresses = { 1.0 };
    MatchRig rig(setup, true);
    rig.RunUntil(9.0);
    const std::string log = rig.Harness().Log().Text();
    // Counts those present at the press; the hero that walks in later is hit without being added
    // here.
    EXPECT_EQ(Lines(log, "spell mine trait=6 amount=180.00 targets=1"), 1);
    EXPECT_EQ(Lines(log, "hit yours#0 Dot 7.2"), 25) << "180 / 25 per tick, a real number";
    // The 25 ticks are 0.2 s apart, so arriving two seconds late misses about ten and leaves 15.
    // The range of one either way allows for the frame on which the hero appears.
    const int late = Lines(log, "hit yours#1 Dot 7.2");
    EXPECT_GE(late, 14);
    EXPECT_LE(late, 16) << "two of the five seconds are gone";
    EXPECT_EQ(Lines(log, "hit yours#2 Dot"), 0) << "the cloud is over";
}

TEST(MeteorSpell, HitsThoseThereAtTheImpact)
{
    HarnessSetup setup;
    setup.PlayerTraits = { { 4, 1 } };
    setup.Summons = { Opponent(0.5), Opponent(1.2), Opponent(2.5) };
    setup.SpellPresses = { 1.0 };
    MatchRig rig(setup, true);
    rig.RunUntil(3.0);
    const std::string log = rig.Harness().Log().Text();
    EXPECT_EQ(Lines(log, "hit yours#0 Normal 120.0"), 1);
    EXPECT_EQ(Lines(log, "hit yours#1 Normal 120.0"), 1) << "arrived after the press, before the impact";
    EXPECT_EQ(Lines(log, "hit yours#2 Normal 120.0"), 0);
    // The line is written at the impact and not at the press, when only one hero stood there.
    EXPECT_EQ(Lines(log, "spell mine trait=4 amount=120.00 targets=2"), 1);
}

TEST(FreezeSpell, FreezesOnlyThosePresent)
{
    HarnessSetup setup;
    setup.PlayerTraits = { { 5, 1 } };
    // The second hero arrives while the first is still frozen, so a freeze that lingered for
    // newcomers, as the poison does, would show up.
    setup.Summons = { Opponent(0.5), Opponent(1.5) };
    setup.SpellPresses = { 1.0 };
    MatchRig rig(setup, true);
    rig.RunUntil(4.0);
    const std::string log = rig.Harness().Log().Text();
    // The amount of trait 5 is a time: 2.00 in the spell line is the 2.0 s here.
    EXPECT_EQ(Lines(log, "freeze yours#0 2.0s"), 1);
    EXPECT_EQ(Lines(log, "freeze yours#1"), 0);
}

TEST(FreezeSpell, EmptyLaneFreezesNothing)
{
    HarnessSetup setup;
    setup.PlayerTraits = { { 5, 1 } };
    setup.SpellPresses = { 1.0 };
    MatchRig rig(setup, true);
    rig.RunUntil(2.0);
    // A cast without targets still goes through and is logged, with a count of zero.
    EXPECT_EQ(Lines(rig.Harness().Log().Text(), "spell mine trait=5 amount=2.00 targets=0"), 1);
}

} // namespace

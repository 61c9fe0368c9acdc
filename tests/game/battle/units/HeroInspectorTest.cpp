/*
 * Drives the hero panel as a player would, by tapping points in the world, and reads back the
 * lines it shows. The HeroPanel fixture owns a unit rig and an inspector living in the rig's
 * world; tests spawn heroes, let frames pass so that the panel can follow the state, then look at
 * the inspected hero and the text. The buff test also takes a HeroReadout directly, to check the
 * numbers behind the lines.
 */
#include "game/battle/units/HeroInspector.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/session/DamageType.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/HeroReadout.h"
#include "game/battle/units/RegistrySkillLane.h"
#include "game/battle/units/UnitRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Game::Battle::Character;
using Game::Battle::HeroInspector;
using Game::Battle::HeroReadout;

class HeroPanel : public testing::Test {
protected:
    HeroPanel()
        : inspector(rig.World().CreateObject("Inspector").AddComponent<HeroInspector>())
    {
        Game::Battle::RegistrySkillLane::Install(rig.World());
    }

    // A tap on the middle of a hero's body.
    void TapOn(const Character& hero) { inspector.TapAt(hero.GetTransform().GetPosition() + Engine::Vec2 { 0, 0.7f }); }
    // The panel's line that starts with `start`, or "" when there is none.
    std::string LineStarting(const std::string& start) const
    {
        const auto lines = inspector.ShownLines();
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        const auto line
            = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        return line == lines.end() ? std::string() : *line;
    }

    // Must stay declared before `inspector`: members are initialised in declaration order, and the
    // inspector is created in this rig's world.
    UnitTests::UnitRig rig;
    HeroInspector& inspector;
};

TEST_F(HeroPanel, ATapOnAHeroOfEitherSideOpensItAndASecondTapOrOneElsewhereClosesIt)
{
    // The last two arguments are the stars and the level that the panel's first line shows as ★★
    // Lv. 4.
    Character& mine = rig.SpawnHero(1, true, -3.0f, 2, 4);
    Character& theirs = rig.SpawnHero(2, false, 3.0f);
    rig.Frames(2);

    TapOn(mine);
    ASSERT_EQ(inspector.Inspected(), &mine);
    const auto lines = inspector.ShownLines();
    ASSERT_GE(lines.size(), 3U);
    EXPECT_NE(lines[0].find("★★ Lv. 4"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("체력 ", 0), 0U) << lines[1];

    // The panel is still open on the first hero here, so this tap has to switch it over without a
    // closing tap between.
    TapOn(theirs);
    EXPECT_EQ(inspector.Inspected(), &theirs) << "the opponent's heroes can be read too";
    TapOn(theirs);
    EXPECT_EQ(inspector.Inspected(), nullptr);
    EXPECT_TRUE(inspector.ShownLines().empty());

    TapOn(mine);
    // Body height again, but midway between heroes that set out at -3 and 3, so the tap meets
    // neither.
    inspector.TapAt({ 0.0f, 0.7f });
    EXPECT_EQ(inspector.Inspected(), nullptr) << "a tap on the empty lane closes it";
}

// Hero 12 (from two stars) speeds every other friend to 130 % for 5 s on arrival.
TEST_F(HeroPanel, ABuffShowsWithItsTimeLeftAndThePanelGoesWithItsHero)
{
    Character& friendHero = rig.SpawnHero(1, true, -2.0f);
    rig.Frames(2);
    TapOn(friendHero);
    ASSERT_EQ(inspector.Inspected(), &friendHero);
    EXPECT_EQ(LineStarting("이동 속도"), "");

    // The friend must already be on the lane, since the buff is given once, as the giver arrives.
    Character& giver = rig.SpawnHero(12, true, -4.0f, 2);
    rig.UntilRunning(giver);
    rig.Frames(1);
    const auto readout = HeroReadout::Of(
        friendHero, Game::Battle::CharacterHolder::Instance(rig.World()), rig.World().GetClock().Time(), 1.0f);
    ASSERT_EQ(readout.Effects.size(), 1U);
    EXPECT_EQ(readout.Effects[0].Kind, HeroReadout::EffectKind::MoveSpeed);
    EXPECT_EQ(readout.Effects[0].Amount, 130);
    ASSERT_TRUE(readout.Effects[0].SecondsLeft);
    EXPECT_GT(*readout.Effects[0].SecondsLeft, 4.0);
    EXPECT_LE(*readout.Effects[0].SecondsLeft, 5.0);
    const std::string buff = LineStarting("이동 속도 130%");
    // "초 남음" means "seconds left". A missing line comes back as "", where find gives npos, so this
    // also fails when the buff is not shown at all.
    EXPECT_NE(buff.find("초 남음"), std::string::npos) << buff;

    rig.RunFor(2.0);
    const auto later = HeroReadout::Of(
        friendHero, Game::Battle::CharacterHolder::Instance(rig.World()), rig.World().GetClock().Time(), 1.0f);
    ASSERT_EQ(later.Effects.size(), 1U);
    // The time left must fall with the world clock: a buff read at 4.9 s has to read about 2.9 s
    // after the two seconds run above.
    EXPECT_NEAR(*later.Effects[0].SecondsLeft, *readout.Effects[0].SecondsLeft - 2.0, 0.05);

    friendHero.Freeze(1.5f, true);
    rig.Frames(1);
    EXPECT_NE(LineStarting("빙결").find("초 남음"), std::string::npos);

    // Far more damage than the hero has hit points, so one blow kills it while its panel is open.
    friendHero.Attacked(1.0e6f, Game::Battle::DamageType::Normal);
    rig.Frames(1);
    EXPECT_EQ(inspector.Inspected(), nullptr) << "a dead hero's panel closes";
    EXPECT_TRUE(inspector.ShownLines().empty());
}

} // namespace

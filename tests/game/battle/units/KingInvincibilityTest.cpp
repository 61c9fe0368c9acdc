/*
 * Hits a King step by step and checks when it turns invincible, when it dies and what its HP bar
 * shows. Steps of a case run in order on one King, so each starts from the HP and status the step
 * before left behind. Targets are offsets from the configured threshold, not fixed HP values, so
 * the cases survive a change of that setting as long as it stays above 0.2. At the end the events
 * the rig recorded are counted against the script.
 */
#include "UnitRig.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpCheckerWithSlider.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/units/King.h"
#include "game/meta/BaseRepository.h"

#include <gtest/gtest.h>

namespace UnitTests {
namespace {

using Game::Battle::KingStatus;

enum class Do { Hit, WaitOutInvincibility };

// A hit asks to leave the King at `leave` (threshold + offset, or an absolute 0); what
// follows is what the King must show afterwards.
struct Step {
    Do action;
    float leaveOffset = 0;
    bool absolute = false;
    // What Attacked must return. A false here also adds one to the misses expected at the end.
    bool taken = true;
    KingStatus status = KingStatus::Standing;
    // Where the fraction must stand afterwards, as threshold + offset (or absolute).
    float fractionOffset = 0;
    bool fractionAbsolute = false;
};

struct InvincibleCase {
    const char* name;
    bool canUseInvincible;
    std::vector<Step> steps;
    int invincibleStarts;
};

// Fits hits whose asked and resulting HP agree. A refused hit has to be written out in full,
// because its fraction stays where the earlier hit left it (-0.05) and not where it aimed (-0.2).
Step Hit(float leaveOffset, KingStatus status, bool taken = true)
{
    return { Do::Hit, leaveOffset, false, taken, status, leaveOffset, false };
}

const std::vector<InvincibleCase>& Cases()
{
    static const std::vector<InvincibleCase> cases {
        { "WithoutTheTraitNeverInvincible", false,
            { Hit(-0.05f, KingStatus::Standing), Hit(-0.2f, KingStatus::Standing) }, 0 },
        { "AboveDoesNothingBelowStartsItOnce", true,
            { Hit(0.01f, KingStatus::Standing), Hit(-0.05f, KingStatus::Invincible),
                // Hits during the invincibility are misses and change nothing.
                { Do::Hit, -0.2f, false, false, KingStatus::Invincible, -0.05f, false },
                { Do::WaitOutInvincibility, 0, false, true, KingStatus::Standing, -0.05f, false },
                Hit(-0.1f, KingStatus::Standing), Hit(-0.15f, KingStatus::Standing) },
            1 },
        { "ExactlyAtTheThresholdStartsIt", true, { Hit(0.0f, KingStatus::Invincible) }, 1 },
        { "OneHitFromAboveToZeroKills", true,
            { Hit(0.1f, KingStatus::Standing), { Do::Hit, 0, true, true, KingStatus::Dead, 0, true } }, 0 },
    };
    return cases;
}

class KingInvincibility : public ::testing::TestWithParam<InvincibleCase> { };

TEST_P(KingInvincibility, FollowsTheThreshold)
{
    UnitRig rig;
    Game::Battle::King& king = rig.MakeKing(false, 20.0f);
    king.SetInvincible(GetParam().canUseInvincible);
    Game::Battle::HpSetter& bar = king.GetHpChecker().GetHpChecker().GetHpSetter();
    const float maxHp = bar.MaxHp();
    ASSERT_GT(maxHp, 0.0f);
    const float threshold = Meta::BaseRepository::GetKingInvincibleHp();
    // With a threshold of 0.2 or less, the step to -0.2 would leave no HP and test a death
    // instead.
    ASSERT_GT(threshold, 0.2f) << "the cases step 0.2 below the threshold";

    int stepIndex = 0;
    std::size_t misses = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "step " << stepIndex++);
        if (step.action == Do::WaitOutInvincibility) {
            rig.RunFor(Meta::BaseRepository::GetKingInvincibleTime() + 0.1);
        } else {
            // Damage is worked back from the HP wanted afterwards. With a threshold of 0.5 and
            // 1000 max HP, a step of -0.05 aims at 450, so a King at 510 is hit for 60.
            const float leave = step.absolute ? 0.0f : threshold + step.leaveOffset;
            const float hpLeft = leave * maxHp;
            EXPECT_EQ(king.Attacked(king.GetHp() - hpLeft, DamageType::Normal), step.taken);
            misses += step.taken ? 0 : 1;
        }
        EXPECT_EQ(king.GetStatus(), step.status);
        const float fraction = step.fractionAbsolute ? 0.0f : threshold + step.fractionOffset;
        EXPECT_NEAR(king.GetHp(), fraction * maxHp, 0.01f);
        // The fill does not follow HP during invincibility: the King is at or just below the
        // threshold, yet the bar must be full. A dead King's bar is not checked here.
        if (step.status == KingStatus::Invincible) {
            EXPECT_EQ(bar.FillSprite(), bar.yellow);
            EXPECT_FLOAT_EQ(bar.FillScale(), 1.0f) << "the bar is drawn full while invincible";
        } else if (step.status == KingStatus::Standing) {
            EXPECT_EQ(bar.FillSprite(), bar.red);
            EXPECT_NEAR(bar.FillScale(), fraction, 0.001f);
        }
    }
    // Only events that switch invincibility on count; the one that ends it carries false.
    int starts = 0;
    for (const auto& [isMine, isInvincible] : rig.Events.Invincible) {
        starts += isInvincible ? 1 : 0;
    }
    EXPECT_EQ(starts, GetParam().invincibleStarts);
    EXPECT_EQ(rig.Events.Misses.size(), misses) << "every refused hit shows as a miss";
    EXPECT_FALSE(king.CanUseInvincible() && GetParam().invincibleStarts > 0) << "invincibility is used once";
}

INSTANTIATE_TEST_SUITE_P(Kings, KingInvincibility, ::testing::ValuesIn(Cases()),
    [](const ::testing::TestParamInfo<InvincibleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace UnitTests

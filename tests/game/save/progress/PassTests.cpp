/*
 * Covers the season pass: which season a moment belongs to, how points are earned, how they turn
 * into steps, and when a step's free or premium reward can be claimed. The clock gives the current
 * season, while the save keeps its own season number, which changes only in CheckPassSeason.
 * Points, purchases and claims depend on that stored number, so most tests call the check first.
 * Several then write the points straight into the data instead of playing battles.
 */
#include "ProgressGame.h"
#include "game/meta/PassMeta.h"
#include "game/save/PassSeason.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace {

using ProgressTest::At;
using Save::ObserverType;
using Save::UserDB;

// The fixture's seasons last 14 days; its steps need 100, 200 and 300 points; a win
// gives 25 points and a loss 10.
struct SeasonCase {
    // The offset plays no part in the result: 09:00:00 on 5 July gives season 1 with +09:00 and
    // with Z alike, as the written date and time are what is compared.
    const char* Now;
    // 0 up to and including the start moment itself.
    int Season;
};

// A season's last moment is exactly 14 days after its start and still belongs to it: 5 July
// 09:00:00 is season 1, one second later is season 2. A year after the start is 365 days, or 26
// whole seasons and one day, which gives 27.
class PassSeasonBoundary : public ::testing::TestWithParam<SeasonCase> { };

TEST_P(PassSeasonBoundary, CountsWholeSeasonsFromTheStart)
{
    ProgressTest::ProgressGame game;
    game.Clock().Set(At(GetParam().Now));
    EXPECT_EQ(UserDB::Buy().GetCurPassSeason(), GetParam().Season);
}

// The start is 09:00 on 21 June 2022 on the clock's own calendar.
INSTANTIATE_TEST_SUITE_P(Boundaries, PassSeasonBoundary,
    ::testing::Values(SeasonCase { "2022-06-21T08:59:59+09:00", 0 }, SeasonCase { "2022-06-21T09:00:00+09:00", 0 },
        SeasonCase { "2022-06-21T09:00:01+09:00", 1 }, SeasonCase { "2022-07-05T09:00:00+09:00", 1 },
        SeasonCase { "2022-07-05T09:00:01+09:00", 2 }, SeasonCase { "2022-07-19T09:00:00+09:00", 2 },
        SeasonCase { "2022-07-19T09:00:00.0000001+09:00", 3 }, SeasonCase { "2022-07-05T09:00:00Z", 1 },
        SeasonCase { "2022-07-05T09:00:01Z", 2 }, SeasonCase { "2022-07-05T09:00:01", 2 },
        SeasonCase { "2023-06-21T09:00:00+09:00", 27 }),
    // The time as a test name: "2022-06-21T08:59:59+09:00" becomes "2022_06_21T08_59_59p09_00".
    [](const ::testing::TestParamInfo<SeasonCase>& info) {
        std::string name;
        for (const char c : std::string_view(info.param.Now)) {
            // Test names may hold only letters, digits and underscores. The cast is needed because
            // isalnum is undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : c == '+' ? 'p' : '_';
        }
        return name;
    });

TEST(PassSeasonCheck, ANewSeasonWipesTheOldOne)
{
    // No sheets are replaced; the empty map is there only to reach the start time, which lies in
    // season 1, a day before its end.
    ProgressTest::ProgressGame game(std::map<std::string, std::string> {}, At("2022-07-04T10:00:00+09:00"));
    ASSERT_TRUE(UserDB::Buy().CheckPassSeason());
    ASSERT_EQ(UserDB::Buy().GetMyPassSeason(), 1);
    UserDB::Buy().BuyItem(10);
    // Four wins give 4 x 25 = 100 points, just enough for step 1, so that there are claimed
    // rewards of both kinds to wipe.
    for (int i = 0; i < 4; ++i) {
        UserDB::Buy().AddPassPoint(true);
    }
    ASSERT_NE(UserDB::Buy().GetPassReward(false, 1), nullptr);
    ASSERT_NE(UserDB::Buy().GetPassReward(true, 1), nullptr);
    // The stored season already matches the clock, so a second check changes nothing and says so.
    EXPECT_FALSE(UserDB::Buy().CheckPassSeason());

    game.Clock().Set(At("2022-07-05T09:00:01+09:00"));
    ProgressTest::RecordingObserver seen;
    // Attached after the purchase and the claims, so the one notification expected below is that
    // of the wipe.
    UserDB::Buy().Get().Attach(seen);
    EXPECT_TRUE(UserDB::Buy().CheckPassSeason());

    const Save::BuyData& buy = UserDB::Buy().Get();
    EXPECT_EQ(buy.PassSeason(), 2);
    EXPECT_EQ(buy.PassPoint(), 0);
    EXPECT_TRUE(buy.PassBuy().empty());
    EXPECT_TRUE(buy.FreePassRewarded().empty());
    EXPECT_TRUE(buy.PremiumPassRewarded().empty());
    EXPECT_FALSE(UserDB::Buy().HavePremiumPass());
    EXPECT_EQ(seen.Types, std::vector<ObserverType> { ObserverType::ShopProductBuy });
}

TEST(PassPoints, EndOfTheSeasonStopsThemUntilTheCheck)
{
    ProgressTest::ProgressGame game(std::map<std::string, std::string> {}, At("2022-07-05T08:00:00+09:00"));
    UserDB::Buy().CheckPassSeason();
    ProgressTest::RecordingObserver seen;
    UserDB::Buy().Get().Attach(seen);
    EXPECT_TRUE(UserDB::Buy().AddPassPoint(true));
    EXPECT_TRUE(UserDB::Buy().AddPassPoint(false));
    // One win and one loss: 25 + 10.
    EXPECT_EQ(UserDB::Buy().GetPassPoint(), 35);
    EXPECT_EQ(seen.Types, (std::vector<ObserverType> { ObserverType::PassPoint, ObserverType::PassPoint }));

    game.Clock().Set(At("2022-07-05T09:00:00+09:00"));
    // At the exact end points are already refused, although the check below does not yet see a new
    // season.
    EXPECT_FALSE(UserDB::Buy().AddPassPoint(true));
    EXPECT_EQ(UserDB::Buy().GetPassPoint(), 35);

    // The end moment still belongs to the old season; the next one starts after it.
    EXPECT_FALSE(UserDB::Buy().CheckPassSeason());
    game.Clock().Set(At("2022-07-05T09:00:01+09:00"));
    // The new season runs by the clock, but the save still holds the old one, and points stay
    // refused until the check has moved it on.
    EXPECT_FALSE(UserDB::Buy().AddPassPoint(true));
    EXPECT_TRUE(UserDB::Buy().CheckPassSeason());
    EXPECT_TRUE(UserDB::Buy().AddPassPoint(true));
    // The check started again from 0, so the win gives 25, not 35 + 25 = 60.
    EXPECT_EQ(UserDB::Buy().GetPassPoint(), 25);
}

TEST(PassPoints, ANewPlayerEarnsNothingBeforeTheFirstCheck)
{
    ProgressTest::ProgressGame game;
    // Season 0 means that no check has run yet; both earning points and buying the pass are
    // refused in that state.
    EXPECT_EQ(UserDB::Buy().GetMyPassSeason(), 0);
    EXPECT_FALSE(UserDB::Buy().AddPassPoint(true));
    EXPECT_FALSE(UserDB::Buy().CanBuy(10));
}

// Points are totals since the start of the season, and the needs of 100, 200 and 300 are totals
// too, not amounts per step.
struct ProgressCase {
    int Points;
    int Step;
    bool All;
    // Held at the last step's need: 420 points show as 300.
    int Shown;
    int Need;
    // The share of the current step's own stretch, not of the total: 250 points lie halfway from
    // 200 to 300, so 0.5, and 100 points have just entered step 2, so 0.0.
    double Fill;
};

class PassProgress : public ::testing::TestWithParam<ProgressCase> { };

TEST_P(PassProgress, ShowsTheCurrentStep)
{
    const ProgressCase& c = GetParam();
    ProgressTest::ProgressGame game;
    UserDB::Buy().Get().FromJson({ { "_passPoint", c.Points } });
    const auto progress = UserDB::Buy().GetPassProgress();
    EXPECT_EQ(progress.Step, c.Step);
    // A reached need belongs to the next step, so 100 points give step 2; after 300 there is no
    // next one and the step stays 3.
    EXPECT_EQ(UserDB::Buy().GetCurStep().Id, c.Step);
    EXPECT_EQ(progress.AllComplete, c.All);
    EXPECT_EQ(UserDB::Buy().IsAllPassComplete(), c.All);
    EXPECT_EQ(progress.Points, c.Shown);
    EXPECT_EQ(progress.NeedPoints, c.Need);
    EXPECT_DOUBLE_EQ(progress.Fill, c.Fill);
}

INSTANTIATE_TEST_SUITE_P(Points, PassProgress,
    ::testing::Values(ProgressCase { 0, 1, false, 0, 100, 0.0 }, ProgressCase { 99, 1, false, 99, 100, 0.99 },
        ProgressCase { 100, 2, false, 100, 200, 0.0 }, ProgressCase { 250, 3, false, 250, 300, 0.5 },
        ProgressCase { 300, 3, true, 300, 300, 1.0 }, ProgressCase { 420, 3, true, 300, 300, 1.0 }),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return "Points" + std::to_string(info.param.Points); });

struct ClaimCase {
    const char* Name;
    int Points;
    bool Premium;
    bool OwnsPass;
    int Step;
    // -1 means the reward can be claimed, 0 that the premium pass is not owned, 1 that the step is
    // not reached, and 2, seen in the reward test below, that it is already claimed. Ownership is
    // asked before points: premium step 3 at 250 points without the pass answers 0, not 1.
    int Reason;
};

class PassClaim : public ::testing::TestWithParam<ClaimCase> { };

TEST_P(PassClaim, AnswersWhyNot)
{
    const ClaimCase& c = GetParam();
    ProgressTest::ProgressGame game;
    UserDB::Buy().CheckPassSeason();
    if (c.OwnsPass) {
        UserDB::Buy().BuyItem(10);
    }
    // Only the field given is replaced; the season and the pass bought above stay as they are,
    // which the premium cases rely on.
    UserDB::Buy().Get().FromJson({ { "_passPoint", c.Points } });
    EXPECT_EQ(UserDB::Buy().GetReasonOfWhyCanNotGetPassReward(c.Premium, c.Step), c.Reason);
}

INSTANTIATE_TEST_SUITE_P(Claims, PassClaim,
    ::testing::Values(ClaimCase { "FreeStep1", 250, false, false, 1, -1 },
        ClaimCase { "FreeStep2", 250, false, false, 2, -1 },
        ClaimCase { "FreeStep3NotReached", 250, false, false, 3, 1 },
        ClaimCase { "PremiumWithoutPass", 250, true, false, 1, 0 },
        ClaimCase { "PremiumWithoutPassNotReached", 250, true, false, 3, 0 },
        ClaimCase { "PremiumWithPass", 250, true, true, 2, -1 },
        ClaimCase { "PremiumNotReached", 250, true, true, 3, 1 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PassClaimReward, GrantsEachKindOnce)
{
    ProgressTest::ProgressGame game;
    UserDB::Buy().CheckPassSeason();
    UserDB::Buy().BuyItem(10);
    UserDB::Buy().Get().FromJson({ { "_passPoint", 250 } });
    ProgressTest::RecordingObserver seen;
    UserDB::Buy().Get().Attach(seen);
    const int energy = UserDB::Currency().GetEnergy();
    const int gemstones = UserDB::Hero().GetHero(4).Gemstone();

    // 250 points reach step 2 but not step 3. The free and the premium reward of one step are
    // claimed separately and pay different things.
    ASSERT_NE(UserDB::Buy().GetPassReward(false, 2), nullptr);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), energy + 3);
    ASSERT_NE(UserDB::Buy().GetPassReward(true, 2), nullptr);
    EXPECT_EQ(UserDB::Hero().GetHero(4).Gemstone(), gemstones + 20);
    EXPECT_EQ(seen.Types, (std::vector<ObserverType> { ObserverType::PassRewarded, ObserverType::PassRewarded }));

    // A claim already made and a step not reached both give null, and neither pays nor notifies.
    EXPECT_EQ(UserDB::Buy().GetPassReward(false, 2), nullptr);
    EXPECT_EQ(UserDB::Buy().GetReasonOfWhyCanNotGetPassReward(false, 2), 2);
    EXPECT_EQ(UserDB::Buy().GetPassReward(false, 3), nullptr);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), energy + 3);
    EXPECT_EQ(seen.Types.size(), 2u);
}

TEST(PassMarks, LobbyMarkLooksBelowTheCurrentStepOnly)
{
    ProgressTest::ProgressGame game;
    UserDB::Buy().CheckPassSeason();
    UserDB::Buy().Get().FromJson({ { "_passPoint", 150 } });
    // Step 1 reached, step 2 being worked on.
    EXPECT_TRUE(UserDB::Buy().HavePassReward());
    EXPECT_TRUE(UserDB::Buy().HaveAnyPassReward());
    ASSERT_NE(UserDB::Buy().GetPassReward(false, 1), nullptr);
    // Step 2 needs 200 of the 150 points held, so with step 1 claimed nothing is left for either
    // question.
    EXPECT_FALSE(UserDB::Buy().HavePassReward());
    EXPECT_FALSE(UserDB::Buy().HaveAnyPassReward());

    // The premium pass opens the premium reward of step 1 for both.
    UserDB::Buy().BuyItem(10);
    EXPECT_TRUE(UserDB::Buy().HavePassReward());
    ASSERT_NE(UserDB::Buy().GetPassReward(true, 1), nullptr);
    EXPECT_FALSE(UserDB::Buy().HavePassReward());

    // All complete: the last step counts for the summary, not for the mark.
    UserDB::Buy().Get().FromJson(
        { { "_passPoint", 300 }, { "_freePassRewarded", { 1, 2 } }, { "_premiumPassRewarded", { 1, 2 } } });
    // With 300 points the current step is still 3, so the steps below it are 1 and 2, both
    // claimed; only the summary sees the open rewards of step 3.
    EXPECT_FALSE(UserDB::Buy().HavePassReward());
    EXPECT_TRUE(UserDB::Buy().HaveAnyPassReward());
}

TEST(PassEndDate, IsTheEndOfTheStoredSeason)
{
    ProgressTest::ProgressGame game(std::map<std::string, std::string> {}, At("2022-07-10T00:00:00+09:00"));
    // Stores season 2, which began on 5 July and ends 14 days later; the end date comes from this
    // stored number.
    UserDB::Buy().CheckPassSeason();
    EXPECT_EQ(UserDB::Buy().GetPassEndDate(), At("2022-07-19T09:00:00+09:00"));
}

} // namespace

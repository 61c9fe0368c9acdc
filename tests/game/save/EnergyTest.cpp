/*
 * Checks how energy refills with time, how grants and spends treat the cap, and how daily logins
 * are counted. The refill tests set an energy, move the hand clock and compare the result with
 * what EnergyCalculator derives from the time of the last recharge. GetOfflineEnergy settles the
 * intervals that passed while away, whereas the tracker grants them one by one during play.
 */
#include "PlayerFixture.h"
#include "engine/core/GameObject.h"
#include "game/save/EnergyCalculator.h"
#include "game/save/EnergyTimeTracker.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Save::EnergyCalculator;
using Save::UserDB;

// Fixture tables: a cap of 30 at account level 1, 300 s per energy.
class Energy : public ::testing::Test {
protected:
    Energy() { game.LoadGuest(); }

    Values::DateTime Now() { return game.State().GetClock().GetNow(); }
    // Passes the difference as a natural grant, or as a spend when it is negative. A spend that
    // starts at the cap also restarts the recharge clock, and the tests lean on this to begin an
    // interval at Now().
    void SetEnergy(int energy) { UserDB::Currency().AddEnergy(energy - UserDB::Currency().GetEnergy(), true); }

    Testing::PlayerFixture game;
};

TEST_F(Energy, ARewardToTheCapKeepsTheServedPartOfTheInterval)
{
    SetEnergy(29);
    game.Clock().Advance(100);
    UserDB::Currency().GetReward(Meta::RewardType::Energy, 5, 0);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), 34);
    EXPECT_EQ(UserDB::Currency().Get().EnergyBonusSeconds(), 100);

    game.Clock().Advance(1000);
    // 34 goes down to 29 in single steps, and only the last one, from 30, drops below the cap and
    // sets the clock. The 1000 s above the cap earn nothing, while the 100 s kept earlier leave
    // 300 - 100 = 200 to wait.
    for (int spend = 0; spend < 5; ++spend) {
        UserDB::Currency().AddEnergy(-1, true);
    }
    EXPECT_EQ(UserDB::Currency().GetEnergy(), 29);
    EXPECT_EQ(UserDB::Currency().Get().LastEnergyGetTime(), Now()) << "the spend from the cap restarts the clock";
    EXPECT_EQ(EnergyCalculator::GetEnergyChargeSeconds(Now()), 200);
}

TEST_F(Energy, GrantsAboveTheCapByKind)
{
    const struct {
        const char* name;
        int add;
        bool isNatural;
        int expected;
    } cases[] = {
        { "a natural grant at 31 of 30 adds nothing", 1, true, 31 },
        { "a reward at 31 of 30 adds", 1, false, 32 },
        { "a spend above the cap takes", -2, true, 29 },
        { "a spend larger than the balance leaves 0", -100, true, 0 },
    };
    for (const auto& c : cases) {
        // Goes back to 30 from whatever the last case left; the reward then makes 31, which a
        // natural grant is not used for.
        SetEnergy(30);
        UserDB::Currency().GetReward(Meta::RewardType::Energy, 1, 0);
        ASSERT_EQ(UserDB::Currency().GetEnergy(), 31);
        UserDB::Currency().AddEnergy(c.add, c.isNatural);
        EXPECT_EQ(UserDB::Currency().GetEnergy(), c.expected) << c.name;
    }
}

TEST_F(Energy, OfflineRefillCarriesTheServedPartOver)
{
    const struct {
        const char* name;
        int energy;
        double away;
        int expected;
        int served; // seconds of the running interval already served afterwards
    } cases[] = {
        { "2.5 intervals from 10", 10, 750, 12, 150 },
        { "40 intervals from 0 fill to the cap", 0, 12000, 30, 0 },
        { "less than an interval", 20, 299, 20, 299 },
        { "the cap reached from 25", 25, 9 * 300 + 30, 30, 30 },
        { "a clock that moved backwards", 10, -1000, 10, -1000 },
    };
    for (const auto& c : cases) {
        // Filling to the cap first makes the next line a spend from it, so each case starts a new
        // interval now. From 25, 2730 s are nine intervals and 30 s: five reach the cap, and the
        // 30 s still count as served.
        SetEnergy(30);
        SetEnergy(c.energy);
        game.Clock().Advance(c.away);
        UserDB::Currency().GetOfflineEnergy();
        EXPECT_EQ(UserDB::Currency().GetEnergy(), c.expected) << c.name;
        EXPECT_EQ(EnergyCalculator::GetPassedEnergyTime(Now()), c.served) << c.name;
    }
}

TEST_F(Energy, ABackwardsClockShowsMoreThanOneInterval)
{
    SetEnergy(30);
    SetEnergy(10);
    game.Clock().Advance(-1000);
    // The passed time is -1000, so 300 + 1000 s are left; to the cap it is 20 energy of 300 s and
    // the same 1000.
    EXPECT_EQ(EnergyCalculator::GetEnergyChargeSeconds(Now()), 1300);
    EXPECT_EQ(EnergyCalculator::GetMaxEnergyChargeSeconds(Now()), 300 * 20 + 1000);
}

TEST_F(Energy, ARechargeClockCenturiesAwayStillRefillsOnlyToTheCap)
{
    SetEnergy(3);
    // A default DateTime lies so far from the fixture's clock that the seconds exceed an int, and
    // the passed time stops at the largest one instead of wrapping.
    UserDB::Currency().Get().SetLastEnergyGetTime(Values::DateTime());
    EXPECT_EQ(EnergyCalculator::GetPassedEnergyTime(Now()), std::numeric_limits<int>::max());
    UserDB::Currency().GetOfflineEnergy();
    EXPECT_EQ(UserDB::Currency().GetEnergy(), 30);
}

TEST_F(Energy, TraitsRaiseTheCapAndShortenTheInterval)
{
    // Traits 17 and 18 at level 1: +2 energy, -30 s.
    UserDB::TraitPoint().Get().Traits().At(17, "trait").SetLevel(1);
    UserDB::TraitPoint().Get().Traits().At(18, "trait").SetLevel(1);
    // 30 + 2 from the trait; the 34 below puts the same 2 on a base of 32.
    EXPECT_EQ(EnergyCalculator::GetMaxEnergy(), 32);
    EXPECT_EQ(EnergyCalculator::GetMaxEnergy(3), 34);
    EXPECT_EQ(EnergyCalculator::GetEnergyCoolTime(), 270);
}

TEST_F(Energy, TheTrackerGrantsOneEnergyPerIntervalOfGameTime)
{
    SetEnergy(28);
    auto& holder = game.World().CreateObject("EnergyTimer");
    auto& tracker = holder.AddComponent<Save::EnergyTimeTracker>();
    game.RunFor(0.1);
    EXPECT_TRUE(tracker.IsWaiting());
    // The hand clock and the frames' game time are moved by separate calls; both go on by one
    // interval here.
    game.Clock().Advance(300);
    game.RunFor(300);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), 29);
    game.Clock().Advance(300);
    game.RunFor(300);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), 30);
    EXPECT_FALSE(tracker.IsWaiting()) << "nothing to wait for at the cap";

    auto& second = game.World().CreateObject("EnergyTimer2").AddComponent<Save::EnergyTimeTracker>();
    game.RunFor(0.1);
    EXPECT_EQ(Save::EnergyTimeTracker::Instance(), &tracker);
    (void)second;
}

TEST_F(Energy, DailyLoginCountsDaysAndGrantsTheFirstSevenRewards)
{
    // Fixture rewards: day 1 is 100 energy, day 2 is 200 gemstones of hero 1.
    EXPECT_TRUE(UserDB::Currency().CheckDailyLogin());
    EXPECT_EQ(UserDB::Record().GetAsInt(Save::RecordType::LoginDay), 1);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), 130);
    EXPECT_FALSE(UserDB::Currency().CheckDailyLogin()) << "a second visit the same day";
    EXPECT_EQ(UserDB::Currency().GetEnergy(), 130);

    // Three days later is login day 2, not day 4, so the 200 gemstones are due.
    game.Clock().Advance(3 * 24 * 3600);
    EXPECT_TRUE(UserDB::Currency().CheckDailyLogin()) << "days need not be consecutive";
    EXPECT_EQ(UserDB::Hero().GetHero(1).Gemstone(), 200);
    for (int day = 3; day <= 7; ++day) {
        game.Clock().Advance(24 * 3600);
        EXPECT_TRUE(UserDB::Currency().CheckDailyLogin());
    }
    // Taken after the seventh reward, so that equality on day 8 shows the login counted and
    // nothing paid.
    const auto gold = UserDB::Currency().GetGold();
    const auto energy = UserDB::Currency().GetEnergy();
    const auto gemstones = UserDB::Hero().GetHero(1).Gemstone();
    game.Clock().Advance(24 * 3600);
    EXPECT_TRUE(UserDB::Currency().CheckDailyLogin());
    EXPECT_EQ(UserDB::Record().GetAsInt(Save::RecordType::LoginDay), 8);
    EXPECT_EQ(UserDB::Currency().GetGold(), gold);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), energy);
    EXPECT_EQ(UserDB::Hero().GetHero(1).Gemstone(), gemstones);
}

TEST_F(Energy, LoginDaysFollowTheLocalCalendar)
{
    UserDB::Currency().CheckDailyLogin();
    // 10:00 at +09:00; 13 h 59 min later it is still the same local day.
    game.Clock().Advance(13 * 3600 + 59 * 60);
    EXPECT_FALSE(UserDB::Currency().CheckDailyLogin());
    // The last minute reaches midnight local time, which is 15:00 in UTC, so days counted in UTC
    // would miss this one.
    game.Clock().Advance(60);
    EXPECT_TRUE(UserDB::Currency().CheckDailyLogin());
}

} // namespace

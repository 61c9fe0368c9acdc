/*
 * Covers the shop products: whether one can be bought, which reason is given when not, and what a
 * grant pays, books and reports. BuyItem grants directly, while GrantProduct wraps the grant with
 * the save, its message and the showing of the reward. Limits come from the kind of product, and a
 * new day lifts the daily ones. The piggy bank is the odd one out, since it has to be filled
 * before it goes on sale and can be bought only once.
 */
#include "ProgressGame.h"
#include "engine/core/Fatal.h"
#include "game/meta/InAppProductMeta.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

namespace {

using Save::ObserverType;
using Save::UserDB;

// The product table: 1 gold (no limit), 6 package once in an account, 7 the daily
// special, 9 the piggy bank, 10 the premium pass, 11 and 12 adverts. The fixture's
// piggy bank holds 1,000 gold.
constexpr int alreadyOwned = 6009;
constexpr int passSeasonOver = 6019;
constexpr int adLimit = 6020;
constexpr int piggyNotFull = 285;

// The running season, so that pass products are on sale.
void StartSeason()
{
    // A new save has no season stored, and the pass cannot be bought until this check has set one.
    UserDB::Buy().CheckPassSeason();
}

struct LimitCase {
    const char* Name;
    int Product;
    int Grants; // granted before the question
    bool CanBuy;
    int Reason; // also asked of a product on sale
};

class ProductLimit : public ::testing::TestWithParam<LimitCase> { };

TEST_P(ProductLimit, FollowsTheProductType)
{
    const LimitCase& c = GetParam();
    ProgressTest::ProgressGame game;
    StartSeason();
    for (int i = 0; i < c.Grants; ++i) {
        UserDB::Buy().BuyItem(c.Product);
    }
    EXPECT_EQ(UserDB::Buy().CanBuy(c.Product), c.CanBuy);
    // The reason does not say whether the product can be bought: a fresh pass answers
    // passSeasonOver and a fresh daily alreadyOwned while both are on sale. It has a meaning only
    // once CanBuy has said no; the product without a limit gives -1.
    EXPECT_EQ(UserDB::Buy().CannotBuyReason(c.Product), c.Reason);
}

// Adverts allow three grants: after two one is left, after the third the answer is no. The piggy
// bank is refused with no grant at all, because it is still empty.
INSTANTIATE_TEST_SUITE_P(Types, ProductLimit,
    ::testing::Values(LimitCase { "InfiniteFresh", 1, 0, true, -1 }, LimitCase { "InfiniteAfterMany", 1, 5, true, -1 },
        LimitCase { "DailyFresh", 7, 0, true, alreadyOwned }, LimitCase { "DailyTaken", 7, 1, false, alreadyOwned },
        LimitCase { "PassFresh", 10, 0, true, passSeasonOver }, LimitCase { "PassOwned", 10, 1, false, alreadyOwned },
        LimitCase { "AdOnce", 11, 1, true, adLimit }, LimitCase { "AdTwice", 12, 2, true, adLimit },
        LimitCase { "AdThreeTimes", 11, 3, false, adLimit },
        LimitCase { "OnceInAccountFresh", 6, 0, true, alreadyOwned },
        LimitCase { "OnceInAccountTaken", 6, 1, false, alreadyOwned },
        LimitCase { "PiggyNotFull", 9, 0, false, piggyNotFull }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ProductDay, NextDayOpensDailyAndAdvertsAgain)
{
    ProgressTest::ProgressGame game;
    UserDB::Buy().BuyItem(7);
    UserDB::Buy().BuyItem(6);
    for (int i = 0; i < 3; ++i) {
        UserDB::Buy().BuyItem(11);
    }
    ASSERT_FALSE(UserDB::Buy().CanBuy(7));
    ASSERT_FALSE(UserDB::Buy().CanBuy(11));

    // Called directly, with the clock left where it is, to show the reset by itself. The
    // once-in-an-account product has to stay taken.
    UserDB::Buy().DayChanged();

    EXPECT_TRUE(UserDB::Buy().CanBuy(7));
    EXPECT_TRUE(UserDB::Buy().CanBuy(11));
    EXPECT_FALSE(UserDB::Buy().CanBuy(6));
    EXPECT_FALSE(UserDB::Buy().HaveProduct(Meta::ProductType::OnceADay, 7));
}

TEST(ProductDay, TheDailyLoginOfANewDayStartsIt)
{
    ProgressTest::ProgressGame game;
    // Uses up the first login of the new save; without it the check an hour later would be that
    // first one and return true.
    ASSERT_TRUE(UserDB::Currency().CheckDailyLogin());
    UserDB::Buy().BuyItem(7);
    UserDB::Buy().BuyItem(12);
    game.Clock().Advance(std::chrono::hours(1));
    EXPECT_FALSE(UserDB::Currency().CheckDailyLogin());
    EXPECT_FALSE(UserDB::Buy().CanBuy(7));

    game.Clock().Advance(std::chrono::hours(24));
    // The login check starts the new day for the products as well; the test never calls
    // DayChanged.
    EXPECT_TRUE(UserDB::Currency().CheckDailyLogin());
    EXPECT_TRUE(UserDB::Buy().CanBuy(7));
    EXPECT_TRUE(UserDB::Buy().Get().AdReward().Empty());
}

TEST(ProductPass, NotOnSaleAfterTheSeasonsEnd)
{
    ProgressTest::ProgressGame game;
    StartSeason();
    ASSERT_TRUE(UserDB::Buy().CanBuy(10));
    // One second past the end, as the end moment still belongs to the season. No new check
    // follows, so the save still holds the season that is over.
    game.Clock().Set(UserDB::Buy().GetPassEndDate() + std::chrono::seconds(1));
    EXPECT_FALSE(UserDB::Buy().CanBuy(10));
    EXPECT_EQ(UserDB::Buy().CannotBuyReason(10), passSeasonOver);
}

TEST(ProductGrant, GivesTheRewardBooksThePurchaseAndReports)
{
    ProgressTest::ProgressGame game;
    ProgressTest::RecordingObserver seen;
    UserDB::Buy().Get().Attach(seen);
    const auto gold = UserDB::Currency().GetGold();
    // Taken before the purchase, since the event must carry the number with this purchase in it:
    // the booking has to come before the report.
    const int purchases = UserDB::Record().GetAsInt(Save::RecordType::Purchase);

    const Meta::InAppProductMeta& row = UserDB::Buy().BuyItem(2);

    EXPECT_EQ(row.Id, 2);
    // The amount comes from the returned row, so the test holds whatever the table grants.
    EXPECT_EQ(UserDB::Currency().GetGold(), gold + row.RewardCounts);
    EXPECT_EQ(UserDB::Record().GetAsInt(Save::RecordType::Purchase), purchases + 1);
    EXPECT_EQ(seen.Types, std::vector<ObserverType> { ObserverType::ShopProductBuy });
    ASSERT_EQ(game.Analytics().Events.size(), 1u);
    const auto& event = game.Analytics().Events.front();
    EXPECT_EQ(event.Name, "purchase_info");
    EXPECT_EQ(event.Parameters,
        (std::map<std::string, long long> {
            { "product_id", 2 }, { "number_of_purchases", purchases + 1 }, { "play_time", 0 }, { "login_days", 0 } }));
}

TEST(ProductGrant, AdvertsAreNeitherPurchasesNorReported)
{
    ProgressTest::ProgressGame game;
    const int energy = UserDB::Currency().GetEnergy();
    const int purchases = UserDB::Record().GetAsInt(Save::RecordType::Purchase);
    UserDB::Buy().BuyItem(12);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), energy + 5);
    // Product 12 pays its 5 energy like any grant, but the purchase record and the analytics stay
    // untouched.
    EXPECT_EQ(UserDB::Record().GetAsInt(Save::RecordType::Purchase), purchases);
    EXPECT_TRUE(game.Analytics().Events.empty());
}

TEST(ProductGrant, UnknownProductIsFatal)
{
    ProgressTest::ProgressGame game;
    // Caught by hand instead of with EXPECT_THROW, because the text of the error is compared too.
    try {
        UserDB::Buy().BuyItem(404);
        FAIL() << "no error raised";
    } catch (const Engine::FatalError& error) {
        EXPECT_STREQ(error.what(), "잘못된 상품 아이디입니다.");
    }
}

TEST(ProductGrant, ShopGrantSavesAtOnceThenShowsTheReward)
{
    ProgressTest::ProgressGame game;
    const int writes = game.Writer().Writes;
    bool shown = false;
    // The callback has run by the time the call returns, which is why the flag can be checked
    // without advancing the game.
    const Meta::InAppProductMeta* row = UserDB::Buy().GrantProduct(7, [&] { shown = true; });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(game.Writer().Writes, writes + 1);
    EXPECT_EQ(game.SavingMessages(), std::vector<int> { 8005 });
    EXPECT_TRUE(shown);

    shown = false;
    // The daily product is already taken, so this grant returns null before any write and without
    // calling back. The flag is cleared first, or the earlier call would hide a wrong one.
    EXPECT_EQ(UserDB::Buy().GrantProduct(7, [&] { shown = true; }), nullptr);
    EXPECT_EQ(game.Writer().Writes, writes + 1);
    EXPECT_FALSE(shown);
}

TEST(PiggyBank, FillsToExactlyTheCapacity)
{
    ProgressTest::ProgressGame game;
    ProgressTest::RecordingObserver seen;
    UserDB::Buy().Get().Attach(seen);

    UserDB::Buy().AddPiggyGold(600);
    EXPECT_EQ(UserDB::Buy().GetPiggyGold(), 600);
    EXPECT_FALSE(UserDB::Buy().IsPiggyFull());
    EXPECT_EQ(seen.Types, std::vector<ObserverType> { ObserverType::Piggy });

    UserDB::Buy().AddPiggyGold(400);
    EXPECT_EQ(UserDB::Buy().GetPiggyGold(), 1000);
    EXPECT_TRUE(UserDB::Buy().IsPiggyFull());
    EXPECT_TRUE(UserDB::Buy().CanBuy(9));
    // The addition that fills the bank, 600 + 400, sends ShopProductBuy before its Piggy, as
    // product 9 can be bought from then on. The first addition sent Piggy alone.
    EXPECT_EQ(seen.Types,
        (std::vector<ObserverType> { ObserverType::Piggy, ObserverType::ShopProductBuy, ObserverType::Piggy }));

    // A full bank takes nothing and stays silent.
    UserDB::Buy().AddPiggyGold(50);
    EXPECT_EQ(UserDB::Buy().GetPiggyGold(), 1000);
    EXPECT_EQ(seen.Types.size(), 3u);
}

TEST(PiggyBank, GoldPastTheCapacityIsCutOff)
{
    ProgressTest::ProgressGame game;
    UserDB::Buy().AddPiggyGold(900);
    UserDB::Buy().AddPiggyGold(300);
    // 900 + 300 would be 1200; the 200 over the capacity are lost, and the bank still counts as
    // full.
    EXPECT_EQ(UserDB::Buy().GetPiggyGold(), 1000);
    EXPECT_TRUE(UserDB::Buy().CanBuy(9));
}

TEST(PiggyBank, OnceBoughtItNeverFillsAgain)
{
    ProgressTest::ProgressGame game;
    UserDB::Buy().AddPiggyGold(1000);
    UserDB::Buy().BuyItem(9);
    EXPECT_FALSE(UserDB::Buy().CanBuy(9));
    // Once bought, the answer is alreadyOwned and no longer piggyNotFull.
    EXPECT_EQ(UserDB::Buy().CannotBuyReason(9), alreadyOwned);

    // Empties the bank while keeping the purchase, so that the 300 below are refused because of
    // the purchase and not for lack of room.
    UserDB::Buy().Get().FromJson({ { "_piggyGold", 0 } });
    UserDB::Buy().AddPiggyGold(300);
    EXPECT_EQ(UserDB::Buy().GetPiggyGold(), 0);
}

} // namespace

/*
 * Covers the shop's stock, refreshes, purchases and refresh timer on a fresh player. Tests change
 * the shop through UserDB::Currency and read the result from its record, with a RecordingObserver
 * attached where the announced changes matter. Two kinds of time are in play: the hand clock,
 * which stamps refreshes and measures time away, and game frames, which run down the
 * ShopTimeTracker's wait. Moving one does not move the other, so the timer tests set them
 * separately.
 */
#include "ProgressGame.h"
#include "engine/core/GameObject.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/ShopSlotRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/ShopTimeTracker.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Save::ObserverType;
using Save::ShopData;
using Save::UserDB;

// The fixture's shop levels: 3 slots of heroes 1-3 at levels 1 and 2, 4 slots at 3 and
// 4, 5 slots of heroes 1-5 from 5 to 10, 6 slots of heroes 4 and 5 at 11 and 12 (the row
// of every level without one). Gems cost 30 gold; the free refresh comes every 60 s.
constexpr int gemPrice = 30;

// Returns the live map of the current record. A test that compares before and after must copy the
// ShopData it needs, as a reference would show the later state.
const Save::IntMap<ShopData>& Shop()
{
    return UserDB::Currency().Get().Shop();
}

std::vector<int> Keys()
{
    return Shop().Keys();
}

TEST(ShopStock, NewPlayerHasTheFirstLevelsSlots)
{
    ProgressTest::ProgressGame game;
    EXPECT_EQ(Keys(), (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ(UserDB::Currency().Get().LastShopRefreshTime(), game.Clock().GetNow());
}

TEST(ShopStock, OffersFollowTheirSlotAndLevel)
{
    // Offers are drawn at random, so one draw could pass by luck. Fixed seeds give twenty draws
    // that are the same on each run, so a failing seed can be repeated.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        ProgressTest::ProgressGame game;
        // Seeding must come before the refresh, which makes the draws under test. The stock made
        // when the player was created is replaced.
        game.World().GetRandom().Seed(seed);
        game.SetAccountLevel(30); // no row: the row of level 11
        UserDB::Currency().RefreshShop(false);
        ASSERT_EQ(Keys(), (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
        Shop().ForEach([&](int idx, const ShopData& offer) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", slot " << idx);
            const Meta::ShopSlotMeta& slot = Meta::ShopSlotRepository::Get(idx);
            EXPECT_EQ(offer.Id(), idx);
            EXPECT_TRUE(offer.CharacterId() == 4 || offer.CharacterId() == 5);
            EXPECT_GE(offer.Count(), slot.MinGemstoneCounts);
            EXPECT_LE(offer.Count(), slot.MaxGemstoneCounts);
            EXPECT_EQ(offer.IsSpecial(), idx == 0);
            EXPECT_FALSE(offer.IsPurchased());
            if (idx == 0) {
                // The discount applies to the whole price, which is then rounded up.
                const double full = static_cast<double>(gemPrice) * offer.Count();
                // The special price lies between 60% and 90% of the full price. For 10 gems, full
                // is 300 and the price is 180 to 270. The 1e-6 gives slack for floating point: a
                // product a hair off a whole number would otherwise move the bound by one.
                EXPECT_GE(offer.Price(), static_cast<int>(std::ceil(0.6 * full - 1e-6)));
                EXPECT_LE(offer.Price(), static_cast<int>(std::ceil(0.9 * full + 1e-6)));
                EXPECT_LT(offer.Price(), gemPrice * offer.Count());
            } else {
                EXPECT_EQ(offer.Price(), gemPrice * offer.Count());
            }
        });
    }
}

TEST(ShopStock, SpecialPriceIsNotRoundedPerGem)
{
    // Rounding each gem's discounted price up would make every special price a multiple
    // of its count; over a few draws the whole-price rounding shows other prices.
    bool sawOther = false;
    for (std::uint64_t seed = 1; seed <= 20 && !sawOther; ++seed) {
        ProgressTest::ProgressGame game;
        game.World().GetRandom().Seed(seed);
        UserDB::Currency().RefreshShop(false);
        const ShopData& special = Shop().At(0, "offer");
        // For 7 gems at 72%, the whole price is 151.2, rounded up to 152, which leaves 5 when
        // divided by 7. Rounding per gem would give 22 * 7 = 154, with no remainder. A zero
        // remainder proves nothing, since a count of 1 always gives it, so the loop goes on to the
        // next seed.
        sawOther = special.Price() % special.Count() != 0;
    }
    EXPECT_TRUE(sawOther);
}

TEST(ShopRefresh, FullRefreshRefillsEverySlotInPlace)
{
    ProgressTest::ProgressGame game;
    game.SetGold(100'000);
    UserDB::Currency().BuyStuff(1);
    ASSERT_TRUE(Shop().At(1, "offer").IsPurchased());
    // Attached after the purchase, so only what the refresh announces is recorded.
    ProgressTest::RecordingObserver seen;
    UserDB::Currency().Get().Attach(seen);
    // Cleared first, so that the check at the end can hold only because the refresh raised the
    // condition again.
    Save::ConditionChecker::Instance().RemoveCondition(Save::ConditionType::ShopGemstone);
    // Without this step the refresh time would equal the creation time, and the check on it would
    // pass even if the refresh never stamped it.
    game.Clock().Advance(std::chrono::seconds(10));

    UserDB::Currency().RefreshShop(false);

    EXPECT_EQ(Keys(), (std::vector<int> { 0, 1, 2 }));
    Shop().ForEach([](int idx, const ShopData& offer) {
        EXPECT_EQ(offer.Id(), idx);
        EXPECT_FALSE(offer.IsPurchased());
    });
    EXPECT_EQ(UserDB::Currency().Get().LastShopRefreshTime(), game.Clock().GetNow());
    EXPECT_EQ(seen.Count(ObserverType::ShopRefresh), 1);
    // A full refresh is announced as one ShopRefresh, even though it refills each slot; ShopAdd is
    // kept for slots appended by a level-up.
    EXPECT_EQ(seen.Count(ObserverType::ShopAdd), 0);
    EXPECT_TRUE(Save::ConditionChecker::Instance().Check(Save::ConditionType::ShopGemstone, true));
}

TEST(ShopRefresh, LevelUpOnlyAppendsSlots)
{
    ProgressTest::ProgressGame game;
    game.SetGold(100'000);
    UserDB::Currency().BuyStuff(2);
    // Copies, not references, so they keep the values from before the level-up.
    const ShopData before0 = Shop().At(0, "offer");
    const ShopData before2 = Shop().At(2, "offer");
    const Values::DateTime refreshed = UserDB::Currency().Get().LastShopRefreshTime();
    ProgressTest::RecordingObserver seen;
    UserDB::Currency().Get().Attach(seen);
    game.Clock().Advance(std::chrono::seconds(10));
    // Level 5 has five slots where level 1 has three, so slots 3 and 4 are the ones to be added.
    game.SetAccountLevel(5);

    UserDB::Currency().RefreshShopWhenLevelUp();

    EXPECT_EQ(Keys(), (std::vector<int> { 0, 1, 2, 3, 4 }));
    const ShopData& after0 = Shop().At(0, "offer");
    const ShopData& after2 = Shop().At(2, "offer");
    EXPECT_EQ(after0.CharacterId(), before0.CharacterId());
    EXPECT_EQ(after0.Price(), before0.Price());
    EXPECT_EQ(after0.Count(), before0.Count());
    // The bought slot stays bought: a level-up must not put sold stock back on sale.
    EXPECT_TRUE(after2.IsPurchased());
    EXPECT_EQ(after2.Price(), before2.Price());
    EXPECT_FALSE(Shop().At(4, "offer").IsSpecial());
    // The stamp stays at its old value although the clock has moved 10 s, so a level-up doesn't
    // restart the wait for the free refresh.
    EXPECT_EQ(UserDB::Currency().Get().LastShopRefreshTime(), refreshed);
    EXPECT_EQ(seen.Types, std::vector<ObserverType> { ObserverType::ShopAdd });
}

// Tries both sides of the price: one gold short is refused with gold and refresh time untouched,
// and 7 gold over leaves exactly 7.
TEST(ShopRefresh, PaidRefreshTakesItsPriceOrIsRefused)
{
    ProgressTest::ProgressGame game;
    const int price = Meta::BaseRepository::GetShopResetGold();
    game.SetGold(price - 1);
    const Values::DateTime refreshed = UserDB::Currency().Get().LastShopRefreshTime();
    // Moves the clock so that a stamped refresh can be told from an unstamped one.
    game.Clock().Advance(std::chrono::seconds(5));

    EXPECT_FALSE(UserDB::Currency().RefreshShop(true));
    EXPECT_EQ(UserDB::Currency().GetGold(), price - 1);
    EXPECT_EQ(UserDB::Currency().Get().LastShopRefreshTime(), refreshed);

    game.SetGold(price + 7);
    EXPECT_TRUE(UserDB::Currency().RefreshShop(true));
    EXPECT_EQ(UserDB::Currency().GetGold(), 7);
    EXPECT_EQ(UserDB::Currency().Get().LastShopRefreshTime(), game.Clock().GetNow());
}

struct OfflineCase {
    const char* Name;
    double ElapsedSeconds;
    bool Refreshes;
    // Goes below zero once the cool-down is overdue: 60 - 3600 = -3540.
    long long SecondsLeft; // before any refresh
};

class OfflineRefresh : public ::testing::TestWithParam<OfflineCase> { };

TEST_P(OfflineRefresh, RefreshesOnceTheCoolDownIsOver)
{
    const OfflineCase& c = GetParam();
    ProgressTest::ProgressGame game;
    game.Clock().Advance(std::chrono::duration_cast<Values::TimeSpan>(std::chrono::duration<double>(c.ElapsedSeconds)));
    // Asked before the check below, because a refresh would start a new cool-down and change the
    // answer.
    EXPECT_EQ(UserDB::Currency().GetShopRefreshSeconds(game.Clock().GetNow()), c.SecondsLeft);
    ProgressTest::RecordingObserver seen;
    UserDB::Currency().Get().Attach(seen);

    UserDB::Currency().CheckOfflineShopRefresh();

    EXPECT_EQ(seen.Count(ObserverType::ShopRefresh), c.Refreshes ? 1 : 0);
    // With no time elapsed the stamp equals the clock without any refresh, since the player was
    // created at that moment; hence the extra condition.
    EXPECT_EQ(
        UserDB::Currency().Get().LastShopRefreshTime() == game.Clock().GetNow(), c.Refreshes || c.ElapsedSeconds == 0);
}

// A started second counts as gone: after 0.25 s, 59 are left, and after 59.5 s, 0 are left.
// JustBefore and Exactly both show 0 but only the second refreshes, so the decision can't rest on
// the whole seconds alone.
INSTANTIATE_TEST_SUITE_P(CoolDown, OfflineRefresh,
    ::testing::Values(OfflineCase { "Fresh", 0, false, 60 }, OfflineCase { "PartSecondRoundsUp", 0.25, false, 59 },
        OfflineCase { "JustBefore", 59.5, false, 0 }, OfflineCase { "Exactly", 60, true, 0 },
        OfflineCase { "Overdue", 3600, true, -3540 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ShopBuy, TakesGoldGivesGemstonesOnce)
{
    ProgressTest::ProgressGame game;
    // A copy, because buying changes the live offer.
    const ShopData offer = Shop().At(1, "offer");
    game.SetGold(offer.Price() + 5);
    const int gemstones = UserDB::Hero().GetHero(offer.CharacterId()).Gemstone();
    EXPECT_TRUE(UserDB::Currency().CanBuyAnyInShop());

    UserDB::Currency().BuyStuff(1);
    // The repeated purchase must neither take gold again nor add gemstones a second time.
    UserDB::Currency().BuyStuff(1);

    EXPECT_EQ(UserDB::Currency().GetGold(), 5);
    EXPECT_EQ(UserDB::Hero().GetHero(offer.CharacterId()).Gemstone(), gemstones + offer.Count());
    EXPECT_TRUE(Shop().At(1, "offer").IsPurchased());
}

TEST(ShopBuy, TooExpensiveOrUnknownDoesNothing)
{
    ProgressTest::ProgressGame game;
    const ShopData offer = Shop().At(2, "offer");
    game.SetGold(offer.Price() - 1);
    UserDB::Currency().BuyStuff(2);
    // There is no slot 99; an unknown slot is ignored without an error or a charge.
    UserDB::Currency().BuyStuff(99);
    EXPECT_EQ(UserDB::Currency().GetGold(), offer.Price() - 1);
    EXPECT_FALSE(Shop().At(2, "offer").IsPurchased());
}

// The limit is inclusive: gold equal to the cheapest price is enough, and one less is not.
TEST(ShopBuy, NothingAffordableMeansNoDot)
{
    ProgressTest::ProgressGame game;
    int cheapest = INT32_MAX;
    Shop().ForEach([&](int, const ShopData& offer) { cheapest = std::min(cheapest, offer.Price()); });
    game.SetGold(cheapest - 1);
    EXPECT_FALSE(UserDB::Currency().CanBuyAnyInShop());
    game.SetGold(cheapest);
    EXPECT_TRUE(UserDB::Currency().CanBuyAnyInShop());
}

TEST(ShopTimer, RefreshesForFreeWhenTheCoolDownRunsOut)
{
    ProgressTest::ProgressGame game;
    // 20 of the 60 seconds pass before the tracker exists, so its first wait should be the
    // remaining 40.
    game.Clock().Advance(std::chrono::seconds(20));
    auto& object = game.World().CreateObject("Services");
    auto& tracker = object.AddComponent<Save::ShopTimeTracker>();
    // One frame lets the new component start and register itself as the instance.
    game.Frames().Frames(1);
    ASSERT_EQ(Save::ShopTimeTracker::Instance(), &tracker);
    tracker.OnResume();
    EXPECT_TRUE(tracker.IsWaiting());
    ProgressTest::RecordingObserver seen;
    UserDB::Currency().Get().Attach(seen);
    game.SetGold(0);
    // Drops whatever setting the gold announced, leaving only what the timer causes.
    seen.Types.clear();

    // Half a second short of the 40 left. The following second takes the run to 40.5 and past the
    // end.
    game.Frames().RunFor(39.5);
    EXPECT_EQ(seen.Count(ObserverType::ShopRefresh), 0);

    game.Frames().RunFor(1);
    EXPECT_EQ(seen.Count(ObserverType::ShopRefresh), 1);
    EXPECT_TRUE(tracker.IsWaiting());
    // The player has no gold, so this also shows that the timer's refresh costs nothing.
    EXPECT_EQ(UserDB::Currency().GetGold(), 0);

    // The clock has not moved: the next wait is a whole cool-down of 60 s.
    game.Frames().RunFor(59);
    EXPECT_EQ(seen.Count(ObserverType::ShopRefresh), 1);
    // The second wait began at about 40 s of frame time and ends near 100; the two runs reach 99.5
    // and then 101.5.
    game.Frames().RunFor(2);
    EXPECT_EQ(seen.Count(ObserverType::ShopRefresh), 2);
}

TEST(ShopTimer, ResumeSettlesTheTimeAwayAndASecondCopyLeaves)
{
    ProgressTest::ProgressGame game;
    auto& tracker = game.World().CreateObject("Services").AddComponent<Save::ShopTimeTracker>();
    auto& second = game.World().CreateObject("Copy").AddComponent<Save::ShopTimeTracker>();
    game.Frames().Frames(2);
    EXPECT_EQ(Save::ShopTimeTracker::Instance(), &tracker);
    (void)second;

    game.Clock().Advance(std::chrono::seconds(61));
    // No frames run after the resume, so the overdue refresh has to happen inside OnResume itself
    // and not when a wait ends.
    tracker.OnResume();
    EXPECT_EQ(UserDB::Currency().Get().LastShopRefreshTime(), game.Clock().GetNow());
}

TEST(ShopTimer, FollowsTheRecordOfANewLoad)
{
    ProgressTest::ProgressGame game;
    auto& tracker = game.World().CreateObject("Services").AddComponent<Save::ShopTimeTracker>();
    game.Frames().Frames(1);
    tracker.OnResume();

    // Loading guest data puts a new record in place, so the tracker has to follow it instead of
    // the one it started with.
    game.State().GetSaveRepository().SetGuestData();
    ProgressTest::RecordingObserver seen;
    UserDB::Currency().Get().Attach(seen);
    tracker.OnResume();
    // One is the observer attached above, the other the tracker. A count of 1 would mean it still
    // follows the old record, 3 that it attached twice.
    EXPECT_EQ(UserDB::Currency().Get().ObserverCount(), 2u);

    game.Frames().RunFor(61);
    // Exactly one: a wait left running from the old record would add a second refresh.
    EXPECT_EQ(seen.Count(ObserverType::ShopRefresh), 1);
}

} // namespace

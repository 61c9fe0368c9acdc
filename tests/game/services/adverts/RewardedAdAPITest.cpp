/*
 * Runs RewardedAdAPI over the local advert service with time and screen under the test's control.
 * ShowAd plays a loaded advert or leaves the request waiting for a load; ManualTime decides when
 * loads end, and TestScreen decides how the advert closes. The counters show whether a reward was
 * paid, which needs an advert watched to its end and a request that is still wanted. Faults given
 * to Start make loads, shows or reward reports misbehave.
 */
#include "game/services/adverts/RewardedAdAPI.h"

#include "game/services/adverts/LocalAdvertService.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Services::AdvertFaults;

// Game time by hand: scheduled actions run when the test moves the clock past them.
class ManualTime {
public:
    // Actions are sorted by due time, and those due at the same moment run in the order they were
    // added.
    void After(double seconds, std::function<void()> action) { _due.emplace(_now + seconds, std::move(action)); }
    void Advance(double seconds)
    {
        // The clock jumps to its end before any action runs. A one-second load started by an
        // action at 1.0 is therefore due at 2.0 and waits for the next Advance.
        _now += seconds;
        while (!_due.empty() && _due.begin()->first <= _now) {
            // Taken out of the map before it runs, because the action may schedule another one.
            auto action = std::move(_due.begin()->second);
            _due.erase(_due.begin());
            action();
        }
    }

private:
    double _now = 0;
    std::multimap<double, std::function<void()>> _due;
};

// The advert on screen: the test decides when it closes.
class TestScreen final : public Services::IAdvertScreen {
public:
    void Play(double seconds, std::function<void(bool)> closed) override
    {
        Seconds = seconds;
        _closed = std::move(closed);
    }
    bool Playing() const { return _closed != nullptr; }
    // The callback is cleared before it is called, so an advert started from inside it is not
    // wiped out. Call this only while one is playing: an empty function would throw.
    void Close(bool watchedToEnd) { std::exchange(_closed, nullptr)(watchedToEnd); }
    double Seconds = 0;

private:
    std::function<void(bool)> _closed;
};

class RewardedAdTest : public testing::Test {
protected:
    // The API keeps working with the service, so the service is made first and, as the earlier
    // member, destroyed last. Loads take the 1.0 second passed here, which is why the tests
    // advance in steps of 1.0.
    void Start(AdvertFaults faults = {})
    {
        _service = std::make_unique<Services::LocalAdvertService>(
            _screen, [this](double s, std::function<void()> a) { _time.After(s, std::move(a)); }, 1.0, 5.0, faults);
        _api = std::make_unique<Services::RewardedAdAPI>(*_service, "local-rewarded", [this] { ++_adPauses; });
        _api->Start();
    }

    ManualTime _time;
    TestScreen _screen;
    std::unique_ptr<Services::LocalAdvertService> _service;
    std::unique_ptr<Services::RewardedAdAPI> _api;
    int _adPauses = 0;
    int _rewards = 0;
};

TEST_F(RewardedAdTest, AWatchedAdvertPaysOnceAndTheNextOneLoads)
{
    Start({ .DuplicateReward = true });
    _time.Advance(1.0);
    ASSERT_TRUE(_service->IsLoaded());
    _api->ShowAd([this] { ++_rewards; });
    EXPECT_EQ(_adPauses, 1) << "the lifecycle hears of the advert before its pause";
    ASSERT_TRUE(_screen.Playing());
    _screen.Close(true);
    EXPECT_EQ(_rewards, 1) << "a duplicate reward report pays nothing more";
    // Nobody asked for this load: the end of one advert starts loading the next.
    _time.Advance(1.0);
    EXPECT_TRUE(_service->IsLoaded());
}

TEST_F(RewardedAdTest, ClosedEarlyPaysNothing)
{
    Start();
    _time.Advance(1.0);
    _api->ShowAd([this] { ++_rewards; });
    _screen.Close(false);
    EXPECT_EQ(_rewards, 0);
}

TEST_F(RewardedAdTest, ARequestWaitsForALoadAndANewerOneReplacesIt)
{
    // Loads end at 1.0, 2.0 and 3.0, and only the third succeeds. The waiting request has to
    // survive both failures.
    Start({ .FailedLoads = 2 });
    int first = 0;
    _api->ShowAd([&] { ++first; });
    _time.Advance(1.0); // the first load failed
    EXPECT_TRUE(_api->IsWaitingToShow());
    _api->LoadWhenNotLoaded(); // as after a time check
    _api->ShowAd([this] { ++_rewards; });
    _time.Advance(1.0); // second failure
    EXPECT_FALSE(_screen.Playing());
    _api->LoadWhenNotLoaded();
    _time.Advance(1.0); // loaded: shows by itself
    ASSERT_TRUE(_screen.Playing());
    _screen.Close(true);
    // The replaced request gets nothing, although an advert was watched to the end after it was
    // made.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(_rewards, 1);
}

TEST_F(RewardedAdTest, ADroppedRequestIsNeverShownNorPaid)
{
    Start({ .NeverLoads = false, .FailedLoads = 1 });
    const auto ticket = _api->ShowAd([this] { ++_rewards; });
    // The ticket names one request, so dropping it before the load ends leaves the coming advert
    // with nobody to show it to.
    _api->DropRequest(ticket); // its popup hid
    _time.Advance(1.0);
    _api->LoadWhenNotLoaded();
    _time.Advance(1.0);
    EXPECT_FALSE(_screen.Playing()) << "a late advert does not pop up for a screen that is gone";

    // The advert loaded above is still unused, so this request plays at once. Dropping it now does
    // not stop the advert, only the payment.
    const auto playing = _api->ShowAd([this] { ++_rewards; });
    ASSERT_TRUE(_screen.Playing());
    _api->DropRequest(playing);
    _screen.Close(true);
    EXPECT_EQ(_rewards, 0);
}

TEST_F(RewardedAdTest, AFailedShowAndAnUnsolicitedRewardPayNobody)
{
    Start({ .ShowFails = true, .UnsolicitedReward = true });
    _time.Advance(1.0);
    _api->ShowAd([this] { ++_rewards; });
    EXPECT_FALSE(_screen.Playing());
    // A show that fails does not use up the request; it stays for the next load.
    EXPECT_TRUE(_api->IsWaitingToShow());
    EXPECT_EQ(_rewards, 0);

    // Changes the running service, so the next show succeeds without a new Start.
    _service->Faults().ShowFails = false;
    _time.Advance(1.0); // the next load reports an unasked reward first, then shows
    EXPECT_EQ(_rewards, 0);
    ASSERT_TRUE(_screen.Playing());
    _screen.Close(true);
    // One and not two: the unasked report was ignored, and only the advert watched to its end
    // paid.
    EXPECT_EQ(_rewards, 1);
}

} // namespace

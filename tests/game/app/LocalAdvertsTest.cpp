/*
 * Checks that an absence caused by an advert never restarts the app, while an equally long absence
 * without one does. The fixture builds a game on a clock the test moves by hand, swaps in a
 * restarter that only counts, and stores every pause signal in order. The test moves time by
 * writing through a shared pointer, then runs frames so that the game can react to the change.
 */
#include "game/app/LocalAdverts.h"

#include "engine/core/World.h"
#include "game/online/ServicesObject.h"
#include "game/services/IAppRestarter.h"
#include "game/services/MonotonicClock.h"
#include "game/services/NetworkClock.h"
#include "game/services/ServiceHub.h"
#include "game/services/adverts/RewardedAdAPI.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

class HandMonotonic final : public Services::IMonotonicClock {
public:
    std::chrono::nanoseconds Now() const override { return *Value; }
    // Shared, so the fixture can still move the time after this object has been moved into the
    // network clock.
    std::shared_ptr<std::chrono::nanoseconds> Value = std::make_shared<std::chrono::nanoseconds>(0);
};

class CountingRestarter final : public Services::IAppRestarter {
public:
    void Restart() override { ++*Restarts; }
    std::shared_ptr<int> Restarts = std::make_shared<int>(0);
};

// A game with the services object, whose pause rule measures absences on a clock the
// test moves, and whose restarts are only counted.
class LocalAdvertsTest : public testing::Test {
protected:
    LocalAdvertsTest()
    {
        auto monotonic = std::make_unique<HandMonotonic>();
        _away = monotonic->Value;
        auto clock = std::make_unique<Services::NetworkClock>(std::move(monotonic));
        // The reference is taken before the clock moves into the options, because the hub must be
        // given the same clock object the game then owns.
        Services::NetworkClock& kept = *clock;
        App::GameOptions options;
        options.Outside.Clock = std::move(clock);
        _game.emplace(std::move(options));
        auto& hub = Services::ServiceHub::Of(_game->World());
        hub.UseClock(kept);
        auto restarter = std::make_unique<CountingRestarter>();
        _restarts = restarter->Restarts;
        hub.UseRestarter(std::move(restarter));
        _game->World().Instantiate("ViewMaker");
        Services::MakeServicesObject(_game->World());
        _game->World().ApplicationPaused.Add([this](bool paused) { _pauses.push_back(paused); });
        _game->RunFor(0.5);
    }

    Testing::TestGame& Game() { return *_game; }

    std::optional<Testing::TestGame> _game;
    std::shared_ptr<std::chrono::nanoseconds> _away;
    std::shared_ptr<int> _restarts;
    std::vector<bool> _pauses;
};

TEST_F(LocalAdvertsTest, AnAdvertPausesTheAppAndHoweverLongItPlaysItNeverRestartsIt)
{
    bool paid = false;
    Services::RewardedAdAPI::Instance()->ShowAd([&paid] { paid = true; });
    Game().RunFor(1.5);
    ASSERT_EQ(_pauses, std::vector { true }) << "the advert is on screen and the app paused";
    *_away += 10min;
    // These frames let the advert play out. Its end shows as the second pause signal, false, and
    // as the paid callback.
    Game().RunFor(10.0);
    EXPECT_EQ(_pauses, (std::vector { true, false }));
    EXPECT_TRUE(paid);
    EXPECT_EQ(*_restarts, 0);

    // The same absence without an advert restarts the app.
    Game().World().ApplicationPaused.Raise(true);
    *_away += 10min;
    Game().World().ApplicationPaused.Raise(false);
    Game().RunFor(6.0);
    EXPECT_EQ(*_restarts, 1);
}

} // namespace

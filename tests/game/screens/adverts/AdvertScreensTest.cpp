/*
 * Plays rewarded adverts from the offer popup to the granted product, inside a whole game driven
 * by frames. A press on the popup's button closes the offer and starts the advert screen; when the
 * advert has run to its end and a short delay has passed, the product is granted, an analytics
 * event is sent and the reward popup opens. Tests run the game for chosen spans of time and look
 * at the state between these steps. The views that offer adverts are checked for hiding when there
 * is nothing to offer.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/InAppProductMeta.h"
#include "game/meta/InAppProductRepository.h"
#include "game/save/BuyRepository.h"
#include "game/save/CurrencyRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/adverts/AdOfferView.h"
#include "game/screens/adverts/AdRewardPopup.h"
#include "game/screens/adverts/AdvertScreen.h"
#include "game/screens/adverts/ShowAdButton.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/screens/announcements/RewardView.h"
#include "game/services/IAnalytics.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/ProductId.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Keeps the names of the events in order and drops their values. The list belongs to the caller
// and must outlive this object, which the game owns.
class RecordedAnalytics final : public Services::IAnalytics {
public:
    explicit RecordedAnalytics(std::vector<std::string>& events)
        : _events(events)
    {
    }
    void SendEvent(std::string_view name, const std::map<std::string, long long>&) override
    {
        // Copies the name, since a string_view may point at text that is gone after the call.
        _events.emplace_back(name);
    }

private:
    std::vector<std::string>& _events;
};

App::GameOptions WithAnalytics(std::vector<std::string>& events)
{
    App::GameOptions options;
    options.Outside.Analytics = std::make_unique<RecordedAnalytics>(events);
    return options;
}

// A guest in the lobby's UI root, with the advert popup for the gold advert.
class AdvertScreensTest : public testing::Test {
protected:
    AdvertScreensTest()
    {
        // Works on the repository instance of the running game, so _game must already be built; as
        // a member, it is by the time this body runs.
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
    }

    Screens::AdRewardPopup& OpenGoldOffer()
    {
        auto* popup = UI::PopupPool::Instance(_game.World()).GetPopup<Screens::AdRewardPopup>(UI::PopupType::AdReward);
        popup->SetOptions(Values::ProductId::goldAdId);
        popup->SetOn(true);
        return *popup;
    }
    void Press(Screens::AdRewardPopup& popup)
    {
        popup.GetGameObject().Find("ButtonAd")->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }
    Screens::AdvertScreen& Screen() { return *_game->Find("AdvertScreen")->GetComponent<Screens::AdvertScreen>(); }

    // Must stay declared before _game, which holds a reference to it through its analytics:
    // members are built in this order and destroyed in reverse, so the list outlives the game.
    std::vector<std::string> _events;
    Testing::TestGame _game { WithAnalytics(_events) };
};

TEST_F(AdvertScreensTest, AWatchedAdvertGrantsTheProductOnceAfterHalfASecond)
{
    const auto gold = Save::UserDB::Currency().GetGold();
    auto& popup = OpenGoldOffer();
    Press(popup);
    EXPECT_FALSE(popup.IsOn()) << "the offer closes before the advert";
    _game.RunFor(1.1); // the first advert loads, then plays by itself
    ASSERT_TRUE(Screen().IsPlaying());
    // The advert ends within these 5 seconds, at most 6.1 s after the press, and the next 0.6 s
    // cover the half second before the grant.
    _game.RunFor(5.0);
    EXPECT_FALSE(Screen().IsPlaying());
    EXPECT_EQ(Save::UserDB::Currency().GetGold(), gold) << "the reward waits half a second";
    _game.RunFor(0.6);
    EXPECT_GT(Save::UserDB::Currency().GetGold(), gold);
    EXPECT_EQ(std::count(_events.begin(), _events.end(), "rewardAd_gold"), 1);
    // Leaves plenty of time for a repeated grant to show itself.
    _game.RunFor(10.0);
    EXPECT_EQ(std::count(_events.begin(), _events.end(), "rewardAd_gold"), 1);
}

TEST_F(AdvertScreensTest, EveryWatchedAdvertShowsTheShopRewardPopupWithItsProduct)
{
    const Meta::InAppProductMeta& product = Meta::InAppProductRepository::Get(Values::ProductId::goldAdId);
    for (int watched = 0; watched < 2; ++watched) {
        Press(OpenGoldOffer());
        // Covers the whole course in one go: 1.1 s to load and start, 5.0 s to play and 0.6 s for
        // the reward make 6.7 s.
        _game.RunFor(7.0);
        auto* reward
            = UI::PopupPool::Instance(_game.World()).GetPopup<Screens::GetRewardPopup>(UI::PopupType::ShopGetReward);
        ASSERT_TRUE(reward->IsOn()) << "advert " << watched + 1;
        const Engine::GameObject& line = reward->Line()->GetGameObject();
        EXPECT_EQ(line.FindRequired("TextReward").GetComponent<Engine::UI::Text>()->GetText(),
            Screens::RewardView::AmountText(product.RewardType, product.RewardCounts));
        // Closed by hand, so that finding it on in the second round proves that the second advert
        // opened it again.
        reward->SetOn(false);
    }
}

TEST_F(AdvertScreensTest, ClosingTheAdvertEarlyGrantsNothing)
{
    const auto gold = Save::UserDB::Currency().GetGold();
    Press(OpenGoldOffer());
    _game.RunFor(2.0);
    ASSERT_TRUE(Screen().IsPlaying());
    Screen().CloseEarly();
    // Longer than the half-second delay, so a grant still pending after the early close would have
    // arrived by now.
    _game.RunFor(2.0);
    EXPECT_EQ(Save::UserDB::Currency().GetGold(), gold);
}

TEST_F(AdvertScreensTest, ThreeAdvertsADayThenTheButtonRefusesAndTheOfferHides)
{
    auto& offer = _game->CreateObject("GoldOffer");
    offer.AddComponent<Screens::GoldAdView>();
    // The view needs a frame to start before it can be asked whether it shows.
    _game.Frames(1);
    EXPECT_TRUE(offer.IsActiveSelf());
    for (int watched = 0; watched < 3; ++watched) {
        Press(OpenGoldOffer());
        _game.RunFor(7.0);
    }
    EXPECT_EQ(std::count(_events.begin(), _events.end(), "rewardAd_gold"), 3);
    EXPECT_FALSE(Save::UserDB::Buy().CanBuy(Values::ProductId::goldAdId));
    EXPECT_FALSE(offer.IsActiveSelf()) << "the day's adverts are used";

    // Opened directly through the pool, because the offer that would lead here is now hidden. The
    // press itself must refuse as well.
    auto& popup = OpenGoldOffer();
    Press(popup);
    EXPECT_TRUE(popup.IsOn()) << "a refused press keeps the offer open";
    _game.RunFor(7.0);
    EXPECT_FALSE(Screen().IsPlaying());
    EXPECT_EQ(std::count(_events.begin(), _events.end(), "rewardAd_gold"), 3);
}

TEST_F(AdvertScreensTest, TheEnergyOfferShowsOnlyBelowTwoEnergy)
{
    auto& offer = _game->CreateObject("EnergyOffer");
    offer.AddComponent<Screens::EnergyAdView>();
    _game.Frames(1);
    const int energy = Save::UserDB::Currency().GetEnergy();
    // The starting energy isn't fixed here, so the expectation is worked out from the actual
    // amount.
    EXPECT_EQ(offer.IsActiveSelf(), energy < 2) << energy;
    // Adds the difference to reach exactly 1: from 5 energy this adds 1 - 5 = -4.
    Save::UserDB::Currency().AddEnergy(1 - energy, false);
    EXPECT_EQ(Save::UserDB::Currency().GetEnergy(), 1);
    // No frame runs after the change, so the view has to react to the energy change itself and not
    // on its next update.
    EXPECT_TRUE(offer.IsActiveSelf());
    Save::UserDB::Currency().AddEnergy(1, false);
    EXPECT_FALSE(offer.IsActiveSelf()) << "2 energy";
}

} // namespace

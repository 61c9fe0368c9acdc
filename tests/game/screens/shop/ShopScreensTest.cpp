/*
 * Drives the shop popup through its buttons and compares the labels, the error popup and the saved
 * account after each press. The fixture starts from guest data and reopens the popup on request;
 * gold is set to an exact amount before each purchase so that the limit itself is tested. The slot
 * views follow the key order of the saved shop, which is how a label is matched to its offer. The
 * piggy bank test also waits for the save writer, whose answer arrives from another thread.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/ShopData.h"
#include "game/save/UserDB.h"
#include "game/screens/shop/ShopGemstoneListView.h"
#include "game/screens/shop/ShopGemstoneView.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/ProductId.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Save::UserDB;

class ShopScreen : public testing::Test {
protected:
    ShopScreen()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
    }
    // Closes before switching on, so a popup that is already open goes through opening again.
    Engine::GameObject& Open()
    {
        UI::BasePopup* popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Shop);
        popup->Close();
        popup->SetOn(true);
        return popup->GetGameObject();
    }
    std::vector<Screens::ShopGemstoneView*> Offers(Engine::GameObject& popup)
    {
        return popup.FindRequired("Shop/Pages/PageGemstone/Offers")
            .GetComponent<Screens::ShopGemstoneListView>()
            ->Views();
    }
    static std::string TextOf(Engine::GameObject& root, std::string_view path)
    {
        return root.FindRequired(path).GetComponent<Engine::UI::Text>()->GetText();
    }
    static void Press(Engine::GameObject& object) { object.GetComponent<Engine::UI::Button>()->OnClick.Raise(); }
    // Gives an empty string while the error popup is off. Nothing here closes that popup, so an
    // earlier message can still be read after a later press; successive checks should expect
    // different messages.
    std::string LastError()
    {
        auto* error = UI::PopupPool::Instance(_game.World()).GetPopup<UI::MessagePopup>(UI::PopupType::ErrorMessage);
        return error->IsOn() ? error->GetMessage() : std::string();
    }

    Testing::TestGame _game;
};

TEST_F(ShopScreen, OffersFillTheSlotsAndTheNextSlotShowsItsLevel)
{
    Engine::GameObject& popup = Open();
    const auto& shop = UserDB::Currency().Get().Shop();
    const std::vector<Screens::ShopGemstoneView*> views = Offers(popup);
    // Strictly more views than offers are needed, because the view just after the last offer is
    // read below as the locked slot.
    ASSERT_GT(views.size(), shop.Size());
    for (std::size_t i = 0; i < shop.Size(); ++i) {
        // View i must show the offer stored under key i, so the order of the keys is part of what
        // is checked.
        const Save::ShopData& offer = *shop.Find(shop.Keys()[i]);
        EXPECT_EQ(views[i]->ShopId(), offer.Id());
        EXPECT_EQ(TextOf(views[i]->GetGameObject(), "TextName"),
            Meta::CharacterRepository::GetName(offer.CharacterId()) + " x " + std::to_string(offer.Count()));
        EXPECT_EQ(TextOf(views[i]->GetGameObject(), "TextPrice"), Meta::FormatThousands(offer.Price()));
        EXPECT_EQ(views[i]->GetGameObject().FindRequired("Special").IsActiveSelf(), offer.IsSpecial());
    }
    Screens::ShopGemstoneView& locked = *views[shop.Size()];
    ASSERT_TRUE(locked.IsLocked());
    // The same level goes into two texts: the label on the slot and the refusal shown when the
    // slot is pressed.
    const int level = UserDB::Level().GetNextShopSlotLevel();
    EXPECT_EQ(TextOf(locked.GetGameObject(), "TextName"), Meta::StringRepository::GetWithFormat(401, level));
    Press(locked.GetGameObject());
    EXPECT_EQ(LastError(), Meta::StringRepository::GetWithFormat(6008, level));
    // Only the next slot is announced; those after it stay hidden.
    for (std::size_t i = shop.Size() + 1; i < views.size(); ++i) {
        EXPECT_FALSE(views[i]->GetGameObject().IsActiveSelf());
    }
}

TEST_F(ShopScreen, BuyingAnOfferPaysGoldGivesGemstonesAndMarksItSold)
{
    Engine::GameObject& popup = Open();
    Screens::ShopGemstoneView& first = *Offers(popup).front();
    // Taken as a copy, so the price and count used below stay those from before the purchase,
    // whatever the purchase does to the stored offer.
    const Save::ShopData offer = *UserDB::Currency().Get().Shop().Find(first.ShopId());

    // Adding the difference sets the balance whatever it was: with 300 gold and a price of 1000
    // this adds 699 and leaves 999, one short. The amount is negative if the account holds more.
    UserDB::Currency().AddGold(offer.Price() - 1 - UserDB::Currency().GetGold());
    Press(first.GetGameObject());
    EXPECT_EQ(LastError(), Meta::StringRepository::Get(6004));

    // Now the balance equals the price, so the purchase must succeed and leave exactly 0.
    UserDB::Currency().AddGold(1);
    const int gemstones = UserDB::Hero().GetHero(offer.CharacterId()).Gemstone();
    Press(first.GetGameObject());
    EXPECT_EQ(UserDB::Currency().GetGold(), 0);
    EXPECT_EQ(UserDB::Hero().GetHero(offer.CharacterId()).Gemstone(), gemstones + offer.Count());
    EXPECT_EQ(TextOf(first.GetGameObject(), "TextPrice"), Meta::StringRepository::Get(222));
    EXPECT_TRUE(UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::ShopGetReward)->IsOn());
    // The balance is 0 by now, yet the message must be the one for a sold offer and not the one
    // for missing gold, so the sold check has to come first.
    Press(first.GetGameObject());
    EXPECT_EQ(LastError(), Meta::StringRepository::Get(6009));
}

TEST_F(ShopScreen, APaidRefreshRedrawsEveryOfferInPlace)
{
    Engine::GameObject& popup = Open();
    // Leaves exactly the price of one refresh, whatever the guest started with.
    UserDB::Currency().AddGold(Meta::BaseRepository::GetShopResetGold() - UserDB::Currency().GetGold());
    auto* refresh = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::ShopRefresh);
    refresh->SetOn(true);
    Press(refresh->GetGameObject().FindRequired("ButtonRefresh"));
    EXPECT_EQ(UserDB::Currency().GetGold(), 0);
    EXPECT_FALSE(refresh->IsOn());
    // Gives a redraw that is spread over frames time to end before the labels are read.
    _game.RunFor(3.0);
    // The offers are read after the refresh and the popup is not reopened, so matching prices mean
    // the open views were redrawn.
    const auto& shop = UserDB::Currency().Get().Shop();
    const std::vector<Screens::ShopGemstoneView*> views = Offers(popup);
    for (std::size_t i = 0; i < shop.Size(); ++i) {
        const Save::ShopData& offer = *shop.Find(shop.Keys()[i]);
        EXPECT_EQ(TextOf(views[i]->GetGameObject(), "TextPrice"), Meta::FormatThousands(offer.Price()));
    }
}

} // namespace

namespace {

TEST_F(ShopScreen, BuyingAFullPiggyBankShowsTheRewardWithTheGoldBurstOverIt)
{
    // A spawner has to be in the world before the purchase for the burst to be played.
    _game->CreateObject("Effects").AddComponent<Game::Battle::ParticleSpawner>();
    UserDB::Buy().Get().AddPiggyGold(Meta::BaseRepository::GetMaxPiggyBank());
    UI::BasePopup* piggy = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::PiggyBank);
    piggy->SetOn(true);
    Press(piggy->GetGameObject().FindRequired("ButtonBuy"));
    // The reward shows once the save is written, on the writer's own thread.
    auto* reward = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::ShopGetReward);
    // Each round sleeps 5 ms and then runs a frame, so the game can take up the writer's answer.
    // After 400 rounds, at least two seconds, the loop gives up and the checks below fail instead
    // of the test hanging.
    for (int beat = 0; beat < 400 && !reward->IsOn(); ++beat) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        _game.Frames(1);
    }
    EXPECT_TRUE(UserDB::Buy().HaveProduct(Meta::ProductType::OnceInAccount, Values::ProductId::piggyBankId));
    EXPECT_TRUE(reward->IsOn());
    Engine::GameObject* burst = nullptr;
    for (auto* rect : _game->Find("ViewMaker/Canvas")->GetComponentsInChildren<Engine::UI::RectTransform>(true)) {
        // Matched by the end of the name, so a prefix on the spawned object does not matter.
        if (rect->GetGameObject().GetName().ends_with("PiggyRewards")) {
            burst = &rect->GetGameObject();
        }
    }
    ASSERT_NE(burst, nullptr) << "the burst goes over the interface, not into the world behind it";
    EXPECT_EQ(burst->GetParent(), _game->Find("ViewMaker/Canvas")) << "drawn over the reward popup";
}

} // namespace

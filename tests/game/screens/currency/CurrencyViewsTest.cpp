/*
 * Checks how gold and energy are formatted, then how the currency bar follows the saved data. The
 * formatting tests call static functions and need no game. The bar test raises the scene events by
 * hand: loading the main scene shows the bar and makes it follow changes, and unloading the scene
 * hides it and stops that.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/save/EnergyCalculator.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/currency/CurrencyView.h"
#include "game/screens/currency/EnergyView.h"
#include "game/screens/currency/GoldView.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Save::UserDB;

TEST(GoldView, GroupsDigitsAndCapsTheTextBelowTenMillion)
{
    struct Case {
        long long gold;
        const char* text;
    };
    // The cap starts one above the largest plain value: 9,999,999 is shown as it is, while
    // 10,000,000 already becomes "+9,999,999". The last case lies beyond 32 bits, so the amount
    // must stay a long long all the way.
    for (const Case c : { Case { 0, "0" }, Case { 12500, "12,500" }, Case { 9'999'999, "9,999,999" },
             Case { 10'000'000, "+9,999,999" }, Case { 4'000'000'000LL, "+9,999,999" } }) {
        EXPECT_EQ(Screens::GoldView::GoldText(c.gold), c.text) << c.gold;
    }
}

TEST(EnergyView, CountdownShowsMinutesAndTwoDigitSeconds)
{
    EXPECT_EQ(Screens::EnergyView::CountdownText(1), "0:01");
    EXPECT_EQ(Screens::EnergyView::CountdownText(60), "1:00");
    // 605 seconds are 10 full minutes and 5 seconds; only the seconds are padded to two digits.
    EXPECT_EQ(Screens::EnergyView::CountdownText(605), "10:05");
}

class CurrencyViews : public testing::Test {
protected:
    CurrencyViews()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
    }
    // Looks below the node as well, so a path may name a container and not the text itself.
    static std::string TextOf(Engine::GameObject& root, std::string_view path)
    {
        return root.FindRequired(path).GetComponentInChildren<Engine::UI::Text>(true)->GetText();
    }

    Testing::TestGame _game;
};

TEST_F(CurrencyViews, TheBarFollowsGoldAndEnergyAndCountsDownBelowTheCap)
{
    Engine::GameObject& bar = _game->Instantiate("CurrencyView");
    auto& view = *bar.GetComponent<Screens::CurrencyView>();
    auto& canvas = *bar.GetComponent<Engine::UI::Canvas>();
    EXPECT_FALSE(view.IsShown()) << "only the lobby shows the bar";
    EXPECT_FALSE(canvas.IsEnabled());
    _game->GetScenes().SceneLoaded.Raise(Values::Scene::mainScene);
    ASSERT_TRUE(view.IsShown());
    EXPECT_TRUE(canvas.IsEnabled());
    Engine::GameObject& gold = bar.FindRequired("GoldView");
    Engine::GameObject& energy = bar.FindRequired("EnergyView");
    // AddGold takes a change, not a total, so the difference brings the balance to exactly 1234
    // from any start.
    UserDB::Currency().AddGold(1234 - UserDB::Currency().GetGold());
    EXPECT_EQ(TextOf(gold, "TextGold"), "1,234");

    const int cap = Save::EnergyCalculator::GetMaxEnergy();
    // Filled exactly to the cap, where nothing is left to charge and the countdown must be hidden.
    UserDB::Currency().AddEnergy(cap - UserDB::Currency().GetEnergy(), false);
    EXPECT_EQ(TextOf(energy, "TextEnergy"), std::to_string(cap) + " / " + std::to_string(cap));
    EXPECT_FALSE(energy.FindRequired("ChargingCoolTime").IsActiveSelf());

    // One point below the cap is enough to bring the countdown back: a cap of 30 would read "29 /
    // 30".
    UserDB::Currency().AddEnergy(-1, true);
    EXPECT_EQ(TextOf(energy, "TextEnergy"), std::to_string(cap - 1) + " / " + std::to_string(cap));
    ASSERT_TRUE(energy.FindRequired("ChargingCoolTime").IsActiveSelf());
    _game.Frames(1);
    const std::string first = TextOf(energy, "ChargingCoolTime");
    EXPECT_NE(first.find(':'), std::string::npos) << first;
    // Two seconds leave room for at least one change of a text that moves once a second, wherever
    // within the second the first reading fell.
    _game.RunFor(2.0);
    EXPECT_NE(TextOf(energy, "ChargingCoolTime"), first) << "counts down once a second";

    // Off to a match: the bar hides and lets go of the records.
    _game->GetScenes().SceneUnloaded.Raise(Values::Scene::mainScene);
    EXPECT_FALSE(canvas.IsEnabled());
    // The balance is now 1235, so the old text proves that the hidden bar no longer reacts.
    UserDB::Currency().AddGold(1);
    EXPECT_EQ(TextOf(gold, "TextGold"), "1,234");
}

} // namespace

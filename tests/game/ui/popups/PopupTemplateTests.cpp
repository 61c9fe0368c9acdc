/*
 * Builds popups from the game's real templates and checks them against the popup type table, the
 * string table and the art folder, then drives a few of them as a player would. The fixture sets
 * up a player and the UI root, and the tests reach the popups through the pool of that world. A
 * lookup gives a hidden popup, SetOn and Close move it on and off the pool's stacks, and a button
 * press is made by raising OnClick directly. The message, network and shop tests go on to check
 * what a popup does over time or across several shows.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/save/PlayerMessages.h"
#include "game/ui/popups/ManualCloseMessagePopup.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/NetworkErrorPopup.h"
#include "game/ui/popups/PopupHandleCloseAction.h"
#include "game/ui/popups/PopupHaveOpenerHandleCloseAction.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/PopupPossiblyHaveOpener.h"
#include "game/ui/popups/QuitPopup.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/ui/views/TabButton.h"
#include "game/ui/views/TabButtonManager.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using UI::PopupBase;
using UI::PopupType;

// The game's real templates, texts and components, under the UI root made from its
// own template.
class PopupTemplates : public ::testing::Test {
protected:
    // Popups are shown to a player: some read the player's data when made.
    PopupTemplates()
    {
        // The guest data comes before the UI root, so that whatever the root makes already finds a
        // player.
        game.State().GetSaveRepository().SetGuestData();
        game.World().Instantiate("ViewMaker");
    }

    // Looked up through the world at each call, so the fixture keeps no pointer of its own to the
    // pool.
    UI::PopupPool& Pool() { return UI::PopupPool::Instance(game.World()); }

    // gtest builds the fixture anew for each test, so open popups and stacks don't carry over from
    // one test to the next.
    Testing::TestGame game;
};

// Tells by dynamic_cast whether the popup is of the class that `base` names. A class derived from
// it passes too, so a true result doesn't prove that the base is the closest one. A new enumerator
// needs its own case here, or its popups fall through to false and fail the table test.
bool HasBase(UI::BasePopup& popup, PopupBase base)
{
    switch (base) {
    case PopupBase::Popup:
        return dynamic_cast<UI::Popup*>(&popup) != nullptr;
    case PopupBase::NonClosablePopup:
        return dynamic_cast<UI::NonClosablePopup*>(&popup) != nullptr;
    case PopupBase::PopupHandleCloseAction:
        return dynamic_cast<UI::PopupHandleCloseAction*>(&popup) != nullptr;
    case PopupBase::PopupHaveOpener:
        return dynamic_cast<UI::PopupHaveOpener*>(&popup) != nullptr;
    case PopupBase::PopupHaveOpenerHandleCloseAction:
        return dynamic_cast<UI::PopupHaveOpenerHandleCloseAction*>(&popup) != nullptr;
    case PopupBase::PopupPossiblyHaveOpener:
        return dynamic_cast<UI::PopupPossiblyHaveOpener*>(&popup) != nullptr;
    case PopupBase::MessagePopup:
        return dynamic_cast<UI::MessagePopup*>(&popup) != nullptr;
    case PopupBase::ManualCloseMessagePopup:
        return dynamic_cast<UI::ManualCloseMessagePopup*>(&popup) != nullptr;
    // The table test skips Home before it calls this, so the case only keeps the switch complete.
    case PopupBase::Home:
        return false;
    }
    // Reached only by a value that has no case above.
    return false;
}

// Takes each popup of the table through a lookup, a show and a close, and compares it with its row
// at each stage. A type the pool can't make ends the test, because the lines after the ASSERT use
// the pointer; the other mismatches are reported and the loop goes on.
TEST_F(PopupTemplates, EveryTypeIsMadeByItsNameWithTheClassAndFlagsOfTheTable)
{
    int made = 0;
    for (const UI::PopupTypeInfo& info : UI::PopupTypes()) {
        if (info.Base == PopupBase::Home) {
            continue;
        }
        SCOPED_TRACE(std::string(info.ObjectName));
        UI::BasePopup* popup = Pool().GetPopup(info.Type);
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(info.ObjectName, popup->GetGameObject().GetName());
        EXPECT_TRUE(HasBase(*popup, info.Base));
        EXPECT_EQ(info.Full, popup->IsFull());
        EXPECT_FALSE(popup->IsOn()) << "a lookup makes it hidden";
        popup->SetOn(true);
        EXPECT_TRUE(popup->IsOn());
        // Read while the popup is shown: a registered popup has to be on one of the two stacks
        // now, an unregistered one on neither. `const auto` makes copies, so begin and end below
        // belong to the same vector.
        const auto closable = Pool().ClosableStack();
        const auto nonClosable = Pool().NonClosableStack();
        const bool onClosable = std::find(closable.begin(), closable.end(), popup) != closable.end();
        const bool onNonClosable = std::find(nonClosable.begin(), nonClosable.end(), popup) != nonClosable.end();
        EXPECT_EQ(info.Registered, onClosable || onNonClosable);
        if (info.Registered) {
            // One of the two stacks is already known to hold the popup, so this settles which: a
            // popup that isn't closable must be on the other one.
            EXPECT_EQ(popup->IsClosable(), onClosable);
            // The table's flag stands for both conditions together. A popup that can't be closed
            // must have it false even if its own Esc setting is true.
            EXPECT_EQ(info.BackKey, popup->IsClosable() && popup->IsClosableByEsc());
        }
        // Closed before the next lookup, so that no popup is tested on top of an earlier one and
        // the pool ends with nothing open.
        popup->Close();
        EXPECT_FALSE(popup->IsOn());
        ++made;
    }
    // The exact number catches a row lost from the table or added to it, which the loop alone
    // would accept. Adding a popup type means raising it.
    EXPECT_EQ(41, made);
    EXPECT_FALSE(Pool().IsPopupOpened());
}

TEST_F(PopupTemplates, EveryCloseButtonOfAPopupWithAnOpenerClosesIt)
{
    int buttons = 0;
    for (const UI::PopupTypeInfo& info : UI::PopupTypes()) {
        // The typed lookup gives null when the popup isn't a PopupHaveOpener, and that is how the
        // loop picks its popups. Home is turned away first and never looked up.
        auto* popup = info.Base == PopupBase::Home ? nullptr : Pool().GetPopup<UI::PopupHaveOpener>(info.Type);
        if (popup == nullptr) {
            continue;
        }
        for (Engine::UI::Button* button : popup->GetCloseButtons()) {
            SCOPED_TRACE(std::string(info.ObjectName) + " " + button->GetGameObject().GetName());
            // Shown again for each button, because the button before has just closed it. Without
            // this the second button's check would pass even if the button did nothing.
            popup->SetOn(true);
            button->OnClick.Raise();
            EXPECT_FALSE(popup->IsOn());
            ++buttons;
        }
    }
    // Fifteen popups with an opener; the trait and daily popups have two buttons each.
    EXPECT_EQ(17, buttons);
}

// A popup type and the children it must have. Paths are relative to the popup's own object, with a
// slash for each level: "Buttons/ButtonContinue" is ButtonContinue inside Buttons.
struct ChildCase {
    PopupType type;
    std::vector<const char*> paths;
};

// The children other screens look for by name.
const std::vector<ChildCase> NamedChildren {
    { PopupType::Quit, { "ButtonQuit", "ButtonKeep" } },
    { PopupType::GiveUp, { "ButtonQuit", "ButtonKeep" } },
    { PopupType::Pause, { "Buttons/ButtonContinue" } },
    { PopupType::Network, { "TextWait" } },
    { PopupType::Result,
        { "WinOrLose/ImageResult", "WinOrLose/TextResult", "WinOrLose/WinParticle", "WinOrLose/Rewards/Rewards",
            "WinOrLose/Rewards/TextNoRewards_805", "WinOrLose/Results/LevelView/ImageExpBg/ImageExp",
            "WinOrLose/Results/LevelView/TextLevel", "WinOrLose/Results/LevelView/TextExp",
            "WinOrLose/Results/LevelView/TextName", "WinOrLose/Results/TextExpPlus",
            "WinOrLose/Results/ScoreView/TextScore", "WinOrLose/Results/ScoreView/TextScoreGain",
            "WinOrLose/Results/ScoreView/TextRankDown_806", "WinOrLose/Buttons/ButtonClaim",
            "WinOrLose/Buttons/ButtonMoreChest", "WinOrLose/Buttons/ButtonRematching" } },
    { PopupType::LevelUp,
        { "LevelUpBadge/TextLevel", "ButtonContinue", "Rewards/TextMaxEnergyIncreases_704", "Rewards/Rewards/ShopSlot",
            "Rewards/Rewards/Energy/TextCount" } },
    { PopupType::TierUp,
        { "TextMessage", "TextTierNewHero_722", "TextTierKingStats_723", "TextTierName", "TextTierLevel",
            "TierUpBadge/TierBadgeImage", "TierUpBadge/TierBadgeImageEffect", "ButtonContinue" } },
    { PopupType::CharacterUnlock,
        { "ImageClass", "Character", "Stat/Grade", "Stat/TextStat", "Skill/TextSkill", "TextName", "ButtonContinue" } },
    { PopupType::HeroLevelUp,
        { "Character", "UpgradeStats/TextPrevStat", "UpgradeStats/TextAfterStat", "ImageClass", "TextName",
            "ButtonContinue" } },
    { PopupType::MySpellEffect, { "TextName", "KingSpell/KingChr" } },
    { PopupType::YourSpellEffect, { "TextName", "KingSpell/KingChr" } },
    { PopupType::Shop, { "ButtonBack", "Shop/Tabs", "Shop/Pages/PageGemstone/Offers" } },
    { PopupType::Trait, { "TextAccountLevel", "TextPoint", "ButtonBack", "ButtonHome" } },
    { PopupType::DailyReward, { "Contents", "TextTitle", "ButtonBack", "ButtonConfirm" } },
    { PopupType::BattlePass,
        { "Season/Progress/TextStep", "Season/Progress/TextProgress", "Season/TextSeason", "Season/TextTime",
            "Season/PanelCategory/Premium/ImagePremium" } },
    { PopupType::MissionGetReward, { "RewardItems", "ButtonClose" } },
    { PopupType::AdReward, { "ImageReward", "TextReward", "ButtonAd", "ButtonClose" } },
    { PopupType::Language, { "ButtonEnglish/ImageUse", "ButtonKorean/ImageUse", "ButtonClose" } },
    { PopupType::DataLoad, { "ButtonQuit", "ButtonKeep" } },
    { PopupType::VersionCheck, { "ButtonGo" } },
    { PopupType::Ranking, { "ScrollRect", "MyRankingView", "ButtonBack" } },
    { PopupType::ConfirmMessage, { "TextMessage" } },
};

// Renaming or moving a listed object in a template fails here. Missing paths don't stop the loop,
// so one run names each of them with its popup.
TEST_F(PopupTemplates, PopupsCarryTheChildrenTheirScreensLookFor)
{
    for (const ChildCase& c : NamedChildren) {
        Engine::GameObject& popup = Pool().GetPopup(c.type)->GetGameObject();
        for (const char* path : c.paths) {
            EXPECT_NE(nullptr, popup.Find(path)) << popup.GetName() << " lacks " << path;
        }
    }
}

// Reads the templates as text and makes no popup, so a sprite without a picture is reported by
// template and name.
TEST_F(PopupTemplates, EverySpriteOfThePopupTemplatesHasArt)
{
    int sprites = 0;
    for (const UI::PopupTypeInfo& info : UI::PopupTypes()) {
        if (info.Base == PopupBase::Home) {
            continue;
        }
        std::istringstream lines(game->GetResources().ReadText("templates/" + std::string(info.ObjectName) + ".tmpl"));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string key;
            std::string sprite;
            // Takes the first two words of the line, with any indentation skipped. A line `sprite
            // panel` asks for art/panel.svg, while a blank line or a single word fails the
            // extraction and is passed over.
            if (words >> key >> sprite && key == "sprite") {
                EXPECT_TRUE(game->GetResources().Exists("art/" + sprite + ".svg")) << info.ObjectName << ": " << sprite;
                ++sprites;
            }
        }
    }
    // Keeps the test from passing on nothing: if the keyword changed, the loop would find no
    // sprites and no check in it could fail.
    EXPECT_GT(sprites, 100);
}

TEST_F(PopupTemplates, ButtonLabelsComeFromTheStringTable)
{
    game.Frames(1);
    Engine::GameObject& quit = Pool().GetPopup(PopupType::Quit)->GetGameObject();
    // Compared with the table entry and not with a literal, so rewording string 902 or 903 doesn't
    // break the test, but pointing a label at another id does.
    EXPECT_EQ(
        Meta::StringRepository::Get(902), quit.Find("ButtonQuit/Label")->GetComponent<Engine::UI::Text>()->GetText());
    EXPECT_EQ(
        Meta::StringRepository::Get(903), quit.Find("ButtonKeep/Label")->GetComponent<Engine::UI::Text>()->GetText());
}

// Opens both kinds of message by string id through the save system's messages object, then lets
// time pass to tell them apart.
TEST_F(PopupTemplates, PlayerDataMessagesOpenThroughTheUIRoot)
{
    auto& messages = game->GetSystem<Save::PlayerMessages>();
    messages.OpenConfirm(42);
    auto* confirm = Pool().GetPopup<UI::MessagePopup>(PopupType::ConfirmMessage);
    EXPECT_TRUE(confirm->IsOn());
    EXPECT_EQ(Meta::StringRepository::Get(42), confirm->GetMessage());

    messages.OpenSave(8005);
    auto* save = Pool().GetPopup<UI::ManualCloseMessagePopup>(PopupType::SaveMessage);
    ASSERT_NE(nullptr, save);
    EXPECT_EQ(Meta::StringRepository::Get(8005), save->GetMessage());
    // Long enough for the confirm message to go away by itself. The save message is a
    // ManualCloseMessagePopup and has to outlast it.
    game.RunFor(1.5);
    EXPECT_FALSE(confirm->IsOn());
    EXPECT_TRUE(save->IsOn());
}

TEST_F(PopupTemplates, TheQuitPopupQuitsOrKeepsPlaying)
{
    auto* quit = Pool().GetPopup<UI::QuitPopup>(PopupType::Quit);
    ASSERT_NE(nullptr, quit);
    // Raising OnClick runs the button's handlers at once, so the result can be checked without a
    // pointer event or a frame.
    quit->GetGameObject().Find("ButtonKeep")->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_FALSE(quit->IsOn());
    EXPECT_FALSE(game->IsQuitRequested());

    Pool().Pop(false); // nothing open: the back key offers it again
    EXPECT_TRUE(quit->IsOn());
    // Quitting is only a request recorded on the game, which is why the test can go on and read
    // it.
    quit->GetGameObject().Find("ButtonQuit")->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_TRUE(game->IsQuitRequested());
}

// Follows the popup through waiting, the back key, hiding and a second use without a save. Both
// callbacks only count, so each step can be checked by its number.
TEST_F(PopupTemplates, TheNetworkPopupCountsItsRetriesAndAsksForASaveWhenItCloses)
{
    auto* network = Pool().GetPopup<UI::NetworkErrorPopup>(PopupType::Network);
    ASSERT_NE(nullptr, network);
    int retries = 0;
    int saves = 0;
    network->SetRetry([&] { ++retries; });
    network->SetSaveRequest([&] { ++saves; });
    // This close comes before Set has named anything to do, so it asks for no save. If it did, the
    // count of 1 expected further down would be 2.
    network->Close();
    network->Set(UI::NetworkErrorDoType::Save);
    auto* wait = network->GetGameObject().Find("TextWait")->GetComponent<Engine::UI::Text>();
    game.Frames(1);
    EXPECT_EQ(Meta::StringRepository::Get(552) + " 1", wait->GetText());
    // The number in the text starts at 1 and goes up with each retry, one a second: two retries in
    // 2.05 seconds make it 3. The extra 0.05 keeps the second retry from landing just after the
    // end of the run.
    game.RunFor(2.05);
    EXPECT_EQ(Meta::StringRepository::Get(552) + " 3", wait->GetText());
    EXPECT_EQ(2, retries);

    Pool().Pop(false);
    EXPECT_TRUE(network->IsOn()) << "the back key never closes it";
    // SetOn(false) hides the popup where the back key couldn't. The hide asks for the save because
    // Set was given Save.
    network->SetOn(false);
    EXPECT_EQ(1, saves);
    game.RunFor(2.0);
    EXPECT_EQ(2, retries) << "a hidden popup stops retrying";

    // Set shows the popup again, this time with None, so hiding it must leave the save count at 1.
    network->Set(UI::NetworkErrorDoType::None);
    network->SetOn(false);
    EXPECT_EQ(1, saves);
}

TEST_F(PopupTemplates, TheShopOpensOnTheFixedTab)
{
    UI::BasePopup& shop = *Pool().GetPopup(PopupType::Shop);
    shop.SetOn(true);
    auto* tabs = shop.GetGameObject().Find("Shop/Tabs")->GetComponent<UI::TabButtonManager>();
    ASSERT_EQ(2u, tabs->GetTabs().size());
    Engine::GameObject* gemstones = shop.GetGameObject().Find("Shop/Pages/PageGemstone");
    Engine::GameObject* products = shop.GetGameObject().Find("Shop/Pages/PageProduct");
    EXPECT_TRUE(gemstones->IsActiveSelf());
    EXPECT_FALSE(products->IsActiveSelf());

    // Tab 0 belongs to the gemstone page and tab 1 to the product page. Pressing a tab shows its
    // page and hides the other.
    tabs->GetTabs()[1]->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_FALSE(gemstones->IsActiveSelf());
    EXPECT_TRUE(products->IsActiveSelf());

    shop.Close();
    // Set while the shop is closed with the product page left open. Gemstones on the next show
    // therefore prove that the fixed tab was pressed and the last page wasn't just kept.
    tabs->SetFixedTab(0);
    shop.SetOn(true);
    EXPECT_TRUE(gemstones->IsActiveSelf()) << "the fixed tab is pressed on showing";
    EXPECT_FALSE(products->IsActiveSelf());

    // Leaves the shop on the product page once more, with no new SetFixedTab call, to show that
    // the fixed tab isn't used up by one show.
    tabs->GetTabs()[1]->ForceClick();
    shop.Close();
    shop.SetOn(true);
    EXPECT_TRUE(gemstones->IsActiveSelf())
        << "after the first show, each show opens the fixed tab (the first by default)";
}

} // namespace

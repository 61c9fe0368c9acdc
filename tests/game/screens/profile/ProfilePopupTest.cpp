/*
 * Checks what the profile popup shows for a guest save, before and after the player's records
 * change. The popup comes from the pool, and its labels are read by path and compared with fixed
 * text, the string table or UserDB. Changes made in UserDB are expected on screen after the next
 * showing, so a test reopens the popup before reading them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/meta/BattleLevelMeta.h"
#include "game/meta/StringRepository.h"
#include "game/save/RecordType.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Save::UserDB;

class ProfileScreen : public testing::Test {
protected:
    ProfileScreen()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
    }
    Engine::GameObject& Open()
    {
        UI::BasePopup* popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Profile);
        popup->Close();
        popup->SetOn(true);
        return popup->GetGameObject();
    }
    static std::string TextOf(Engine::GameObject& root, std::string_view path)
    {
        return root.FindRequired(path).GetComponent<Engine::UI::Text>()->GetText();
    }

    Testing::TestGame _game;
};

TEST_F(ProfileScreen, AGuestShowsTheGuestNameNoRankAndANewPlayersRecords)
{
    Engine::GameObject& popup = Open();
    EXPECT_EQ(TextOf(popup, "Player/TextName"), Meta::StringRepository::Get(1910));
    EXPECT_EQ(TextOf(popup, "Player/Rank/TextValue"), "-");
    EXPECT_EQ(TextOf(popup, "Player/TextTierName"), UserDB::Level().GetBattle().GetTierName());
    // With no battles there is no ratio to show, so the win rate is a dash, while the plain win
    // count is a real 0.
    EXPECT_EQ(TextOf(popup, "Records/RecordWinRate/TextRecord"), "-");
    EXPECT_EQ(TextOf(popup, "Records/RecordWin/TextRecord"), "0");
    EXPECT_FALSE(popup.FindRequired("Records/RecordOftenHero/ImageRecord").IsActiveSelf()) << "no hero summoned yet";
    EXPECT_TRUE(popup.FindRequired("Records/RecordBestTier/ImageRecord").IsActiveSelf());
}

TEST_F(ProfileScreen, EveryShowingReadsTheRecordsAgain)
{
    Engine::GameObject& popup = Open();
    UserDB::Record().AddRecord(Save::RecordType::Win, 1);
    UserDB::Record().AddRecord(Save::RecordType::Lose, 1);
    UserDB::Record().SetRank(12345);
    UserDB::Level().AddScore(1500);
    // The reference from the first opening is still used below, which relies on the pool handing
    // out the same popup object again.
    Open();
    // One win and one loss make 1 of 2, so 50%.
    EXPECT_EQ(TextOf(popup, "Records/RecordWinRate/TextRecord"), "50%");
    EXPECT_EQ(TextOf(popup, "Player/Rank/TextValue"), "12,345");
    EXPECT_EQ(TextOf(popup, "Player/Score/TextValue"), "1,500");
}

} // namespace

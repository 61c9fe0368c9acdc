/*
 * Checks which addresses the desktop opener lets through and how the settings popup reacts to its
 * buttons. The fixture loads guest data, builds the view in a test game and fetches the popup from
 * the pool. Tests then raise clicks directly and look for the effect in the popup tree, in the
 * save file or in a list filled by a recording launcher.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/settings/DesktopOpener.h"
#include "game/screens/settings/PrivacyPolicyButton.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/PlayerPrefKey.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

TEST(DesktopOpener, OnlyPlainHttpsAddressesReachTheOpener)
{
    std::vector<std::string> launched;
    // The launcher only records the address and reports success, so a false from Open can only
    // come from the check made before it.
    const Screens::DesktopOpener opener([&launched](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    EXPECT_TRUE(opener.Open("https://veltrana.example/privacy?lang=ko"));
    // The refused cases cover another scheme, a missing host, text that reads as a command option,
    // and a good prefix followed by a space or a line break.
    for (const char* url : { "http://veltrana.example/privacy", "file:///etc/passwd", "https://", "--help",
             "https://a.example/ --new-window", "https://a.example/\n; rm -rf ~", "javascript:alert(1)" }) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    // One entry after eight calls shows that the refused addresses never got as far as the
    // launcher.
    EXPECT_EQ(launched, (std::vector<std::string> { "https://veltrana.example/privacy?lang=ko" }));
    EXPECT_TRUE(Screens::DesktopOpener::IsOpenable(Screens::PrivacyPolicyButton::PageAddress()))
        << "the build's privacy page must be an https address";
}

class SettingsScreen : public testing::Test {
protected:
    SettingsScreen()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
    }
    Engine::GameObject& Open()
    {
        // Closing first makes SetOn a real reopening even when the popup is already on, which the
        // second Open of a test needs to pick up a changed preference.
        UI::BasePopup* popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Setting);
        popup->Close();
        popup->SetOn(true);
        return popup->GetGameObject();
    }
    // Raises the click without a pointer event and without asking whether the object is active, so
    // visibility has to be asserted separately.
    static void Press(Engine::GameObject& object) { object.GetComponent<Engine::UI::Button>()->OnClick.Raise(); }

    Testing::TestGame _game;
};

TEST_F(SettingsScreen, AGuestIsOfferedTheSignInAndTheConsoleOnlyWithTheDeveloperSetting)
{
    Engine::GameObject& popup = Open();
    EXPECT_TRUE(popup.FindRequired("Account/ButtonLogin").IsActiveSelf());
    EXPECT_FALSE(popup.FindRequired("Account/ButtonLogout").IsActiveSelf());
    EXPECT_FALSE(popup.FindRequired("ButtonDeveloper").IsActiveSelf());

    _game->GetPreferences().SetInt(Values::PlayerPrefKey::developer, 1);
    Open();
    ASSERT_TRUE(popup.FindRequired("ButtonDeveloper").IsActiveSelf());
    Press(popup.FindRequired("ButtonDeveloper/ButtonOpenConsole"));
    EXPECT_TRUE(UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Cheat)->IsOn());
}

TEST_F(SettingsScreen, TheCloudSaveButtonWritesAGuestsSaveAtOnce)
{
    Engine::GameObject& popup = Open();
    const std::filesystem::path file = Save::SaveRepository::Instance().FilePath();
    // With the old file gone, its existence at the end proves a new write.
    std::filesystem::remove(file);
    Press(popup.FindRequired("CloudSave/ButtonCloudSave"));
    // The write may still be pending in the writer, so it is finished before the disk is checked.
    _game.State().GetWriter().Finish();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(SettingsScreen, ThePrivacyButtonOpensTheBuildsPage)
{
    Engine::GameObject& popup = Open();
    auto* button = popup.FindRequired("Privacy/ButtonPrivacy").GetComponent<Screens::PrivacyPolicyButton>();
    std::vector<std::string> launched;
    button->SetOpener(Screens::DesktopOpener([&launched](const std::string& url) {
        launched.push_back(url);
        return true;
    }));
    Press(button->GetGameObject());
    EXPECT_EQ(launched, (std::vector<std::string> { Screens::PrivacyPolicyButton::PageAddress() }));
}

} // namespace

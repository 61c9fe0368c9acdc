/*
 * Drives the accessibility popup the way a player reaches it, through the button in the settings
 * popup. Switches and text size are pressed and then read back from AccessibilityOptions and
 * TextScaling, so both the stored choice and its effect are checked. Key changes take two stages:
 * Change starts a wait for one action, and the next key tapped is bound, refused or, for the back
 * key, ends the wait. The popup's labels and status text are compared after each stage.
 */
#include "game/screens/settings/AccessibilityPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScaling.h"
#include "game/meta/StringRepository.h"
#include "game/save/SaveRepository.h"
#include "game/ui/access/AccessibilityOptions.h"
#include "game/ui/popups/PopupPool.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Engine::CharKey;
using Engine::Key;

class AccessibilityScreen : public testing::Test {
protected:
    AccessibilityScreen()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
        // The settings popup must be on before its button is pressed; that press is what turns the
        // accessibility popup on, and the tests check it rather than calling SetOn themselves.
        UI::BasePopup* settings = Pool().GetPopup(UI::PopupType::Setting);
        settings->SetOn(true);
        Press(settings->GetGameObject().FindRequired("Accessibility/ButtonAccessibility"));
        _popup = Pool().GetPopup<Screens::AccessibilityPopup>(UI::PopupType::Accessibility);
    }

    UI::PopupPool& Pool() { return UI::PopupPool::Instance(_game.World()); }
    UI::AccessibilityOptions& Options() { return UI::AccessibilityOptions::Of(_game.World()); }
    Engine::GameObject& Part(std::string_view path) { return _popup->GetGameObject().FindRequired(path); }
    std::string TextOf(std::string_view path) { return Part(path).GetComponent<Engine::UI::Text>()->GetText(); }
    static void Press(Engine::GameObject& object) { object.GetComponent<Engine::UI::Button>()->OnClick.Raise(); }
    // A key pressed for one frame, as the window delivers it.
    void Tap(Key key)
    {
        Engine::Input& input = _game->GetInput();
        input.PressKey(key);
        _game.Frames(1);
        // The release gets a frame of its own, so tapping the same key again later is seen as a
        // new press.
        input.ReleaseKey(key);
        _game.Frames(1);
    }
    // Actions count from 0, so action 2 is the third card, whose default key is "3".
    void Change(int action) { Press(Part(fmt::format("Panel/Keys/Key{}/ButtonChange", action))); }
    std::string KeyShown(int action) { return TextOf(fmt::format("Panel/Keys/Key{}/TextKey", action)); }

    Testing::TestGame _game;
    Screens::AccessibilityPopup* _popup = nullptr;
};

TEST_F(AccessibilityScreen, OpensFromTheSettingsAndEachSwitchTakesEffectAtOnce)
{
    ASSERT_NE(nullptr, _popup);
    ASSERT_TRUE(_popup->IsOn());
    // The label tells the switch's present state: string 9411 stands for off, and after the press
    // 9410 stands for on.
    EXPECT_EQ(Meta::StringRepository::Get(9411), TextOf("Panel/ColourBlind/Button/Label"));

    Press(Part("Panel/ColourBlind/Button"));
    EXPECT_TRUE(Options().ColourBlind());
    EXPECT_EQ(Meta::StringRepository::Get(9410), TextOf("Panel/ColourBlind/Button/Label"));
    Press(Part("Panel/ReducedMotion/Button"));
    EXPECT_TRUE(Options().ReducedMotion());
    Press(Part("Panel/ReducedMotion/Button"));
    EXPECT_FALSE(Options().ReducedMotion());

    Press(Part("Panel/TextSize/Size150"));
    EXPECT_EQ(150, Options().TextSizePercent());
    // The percentage is divided by 100 to give the factor that text is scaled by: 150 becomes 1.5.
    EXPECT_FLOAT_EQ(1.5f, _game->GetSystem<Engine::UI::TextScaling>().Factor());
    // The chosen size is marked by its green sprite and the others must go back to blue, so two
    // sizes never look chosen.
    EXPECT_EQ("ui/popup/ButtonGreen", Part("Panel/TextSize/Size150").GetComponent<Engine::UI::Image>()->Sprite);
    EXPECT_EQ("ui/popup/ButtonBlue", Part("Panel/TextSize/Size100").GetComponent<Engine::UI::Image>()->Sprite);
    EXPECT_EQ("150%", TextOf("Panel/TextSize/Size150/Label"));
}

TEST_F(AccessibilityScreen, ChangeTakesTheNextKeySwapsAHeldOneAndSaysSo)
{
    EXPECT_EQ("3", KeyShown(2));
    Change(2);
    // While a wait is open Awaiting gives the action being changed, and the key's label shows
    // dots; once a key is taken it tests false.
    EXPECT_EQ(2, _popup->Awaiting());
    EXPECT_EQ("...", KeyShown(2));
    Tap(CharKey('a'));
    EXPECT_FALSE(_popup->Awaiting());
    EXPECT_EQ(CharKey('a'), Options().Keys().KeyOf(2));
    EXPECT_EQ("A", KeyShown(2));
    EXPECT_EQ(
        Meta::StringRepository::GetWithFormat(9413, Screens::AccessibilityPopup::ActionName(2)), _popup->Status());

    // The spell takes the key of card 1, which gets the spell's space instead.
    Change(UI::KeyBindings::SpellAction);
    // Key 1 belongs to action 0 and Space to the spell at this point. Binding 1 to the spell hands
    // Space to action 0, so neither action is left without a key and no key serves two.
    Tap(CharKey('1'));
    EXPECT_EQ(CharKey('1'), Options().Keys().KeyOf(UI::KeyBindings::SpellAction));
    EXPECT_EQ(Key::Space, Options().Keys().KeyOf(0));
    EXPECT_EQ("Space", KeyShown(0));
    EXPECT_NE(std::string::npos, _popup->Status().find(Screens::AccessibilityPopup::ActionName(0)))
        << "the status names the action swapped with: " << _popup->Status();

    Press(Part("Panel/Keys/ButtonReset"));
    // The reset has to undo both changes above, the plain one and the swap.
    EXPECT_EQ(UI::KeyBindings::Defaults(), Options().Keys());
    EXPECT_EQ("3", KeyShown(2));
}

TEST_F(AccessibilityScreen, EscapeCancelsTheWaitWithoutClosingAndAForbiddenKeyIsRefused)
{
    Change(4);
    // Enter may not be bound. The refusal is told through the status, and action 4 keeps waiting.
    Tap(Key::Enter);
    EXPECT_EQ(Meta::StringRepository::Get(9415), _popup->Status());
    EXPECT_EQ(4, _popup->Awaiting()) << "a refused key leaves the wait open for another";

    // The back key has two jobs. With a wait open it ends the wait and goes no further; the same
    // key tapped again below finds no wait and closes the popup.
    Tap(Key::Back);
    EXPECT_TRUE(_popup->IsOn()) << "the back key cancelled the wait only";
    EXPECT_FALSE(_popup->Awaiting());
    EXPECT_EQ(Meta::StringRepository::Get(9416), _popup->Status());
    // Neither the refused key nor the cancelled wait may have altered a binding.
    EXPECT_EQ(UI::KeyBindings::Defaults(), Options().Keys());

    Tap(Key::Back);
    EXPECT_FALSE(_popup->IsOn()) << "without a wait the back key closes the popup";
}

} // namespace

/*
 * Checks the link between a PopupOpenerButton and the popup it opens, in both directions. Presses
 * are raised directly on the button's OnClick, and the popup, a ShopProbe, records the options it
 * receives. The button keeps its own idea of whether the popup is open, so the tests compare that
 * with the popup's real state after closing it from different sides. A button that only opens is
 * kept apart from one that toggles, as it does not become the popup's opener.
 */
#include "PopupFixture.h"
#include "engine/ui/Image.h"
#include "game/ui/popups/PopupHaveOpener.h"
#include "game/ui/popups/PopupOpenerButton.h"
#include "game/ui/popups/PopupPossiblyHaveOpener.h"
#include "game/values/Color.h"

#include <gtest/gtest.h>

namespace {

using Testing::PopupWorld;
using UI::PopupType;

// Remembers the options it was opened with.
class ShopProbe : public UI::PopupPossiblyHaveOpener {
public:
    // One entry for each call, so an empty list proves that no option was applied.
    std::vector<int> Options;
    void SetOptions(int option) override { Options.push_back(option); }
};

class PopupOpenerButtonTest : public ::testing::Test {
protected:
    PopupOpenerButtonTest()
    {
        game.Define<ShopProbe>("ShopPopup", [](ShopProbe& popup) {
            Engine::GameObject& back = popup.GetGameObject().CreateChild("ButtonBack");
            back.AddComponent<Engine::UI::RectTransform>();
            back.AddComponent<Engine::UI::Image>();
            back.AddComponent<Engine::UI::Button>();
            // Names the child that closes the popup, so it has to match the name created above.
            popup.CloseButtons = "ButtonBack";
        });
    }

    // An option of -1 means none: a press then opens the popup without calling SetOptions.
    UI::PopupOpenerButton& Button(
        const std::string& name, int option = -1, bool onlyOpen = false, bool multipleOpener = false)
    {
        Engine::GameObject& node = game.World().CreateObject(name);
        node.AddComponent<Engine::UI::RectTransform>();
        node.AddComponent<Engine::UI::Image>();
        node.AddComponent<Engine::UI::Button>();
        auto& opener = node.AddComponent<UI::PopupOpenerButton>();
        opener.popup = PopupType::Shop;
        opener.option = option;
        opener.onlyOpen = onlyOpen;
        opener.multipleOpener = multipleOpener;
        return opener;
    }

    static void Press(UI::PopupOpenerButton& button) { button.GetComponent<Engine::UI::Button>()->OnClick.Raise(); }
    static bool LooksPressed(UI::PopupOpenerButton& button)
    {
        // The pressed look is the image's colour, so it can be checked without drawing.
        return button.GetComponent<Engine::UI::Image>()->Color == Values::Color::pressed;
    }
    // The first call makes the popup and later ones return the same object, so the recorded
    // options and the probe's counters carry over between calls.
    ShopProbe& Shop() { return *game.Pool().GetPopup<ShopProbe>(PopupType::Shop); }

    PopupWorld game;
};

struct OptionCase {
    const char* name;
    int option;
    bool openFirst; // the popup is already open through this button when pressed
    bool onlyOpen;
    bool openAfter;
    std::vector<int> options;
    int hidesBeforeShow; // hides the popup's views heard from the press
};

class OpenerOptions : public PopupOpenerButtonTest, public ::testing::WithParamInterface<OptionCase> { };

TEST_P(OpenerOptions, TheOptionAppliesOnlyWhenThePressOpens)
{
    const OptionCase& c = GetParam();
    UI::PopupOpenerButton& button = Button("ShopButton", c.option, c.onlyOpen);
    if (c.openFirst) {
        // The option is set aside for the first press, so the popup opens in its plain state and
        // the press under test is the first to carry the option.
        const int option = button.option;
        button.option = -1;
        Press(button);
        button.option = option;
    } else {
        Shop().Close(); // made on first use, and shown; begin hidden
    }
    // Compared as a difference, so that hides from the preparation are not counted.
    const int hiddenBefore = PopupWorld::ProbeOf(Shop()).Hidden;
    Shop().Options.clear();

    Press(button);
    EXPECT_EQ(c.openAfter, Shop().IsOn());
    EXPECT_EQ(c.openAfter, button.IsPopupOpened());
    EXPECT_EQ(c.options, Shop().Options);
    // An only-open button pressed on an open popup hides it first and then shows it with its
    // option, which gives one hide although the popup ends up open.
    EXPECT_EQ(c.hidesBeforeShow, PopupWorld::ProbeOf(Shop()).Hidden - hiddenBefore);
}

// Options stay empty when the press closes: with option 2 on an open popup the toggle hides it,
// and the option is not applied.
INSTANTIATE_TEST_SUITE_P(Cases, OpenerOptions,
    ::testing::Values(OptionCase { "NoOptionOpens", -1, false, false, true, {}, 0 },
        OptionCase { "OptionOpensInThatState", 2, false, false, true, { 2 }, 0 },
        OptionCase { "OptionOnAnOpenPopupCloses", 2, true, false, false, {}, 1 },
        OptionCase { "OnlyOpenReopensWithItsOption", 1, true, true, true, { 1 }, 1 },
        OptionCase { "OnlyOpenOpens", -1, false, true, true, {}, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupOpenerButtonTest, TheCloseButtonClosesThroughTheOpenerSoItsLookFollows)
{
    UI::PopupOpenerButton& button = Button("ShopButton");
    Press(button);
    ASSERT_TRUE(Shop().IsOn());
    EXPECT_TRUE(LooksPressed(button)) << "a popup that is not full marks its button while open";

    // Closing from inside the popup must reach the button as well. If its own state stayed open,
    // the next press would try to close a popup that is already hidden.
    Shop().GetGameObject().Find("ButtonBack")->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_FALSE(Shop().IsOn());
    EXPECT_FALSE(button.IsPopupOpened());
    EXPECT_FALSE(LooksPressed(button));

    Press(button);
    EXPECT_TRUE(Shop().IsOn()) << "the button knows the popup is closed, so it opens again";
}

TEST_F(PopupOpenerButtonTest, WithSeveralOpenersTheLastUsedClosesThePopup)
{
    UI::PopupOpenerButton& first = Button("FirstButton", -1, false, true);
    UI::PopupOpenerButton& second = Button("SecondButton", -1, false, true);
    Press(first);
    Press(second); // the second believes the popup closed, so its press opens and takes it over
    EXPECT_EQ(&second, Shop().GetOpener());
    // Closed from the popup's side, this goes through the opener set last, so the second button's
    // state follows.
    Shop().Close();
    EXPECT_FALSE(Shop().IsOn());
    EXPECT_FALSE(second.IsPopupOpened());
}

TEST_F(PopupOpenerButtonTest, AnOnlyOpenButtonNeverBecomesTheOpener)
{
    UI::PopupOpenerButton& toggle = Button("ShopButton");
    UI::PopupOpenerButton& onlyOpen = Button("BuyMore", -1, true);
    // This press makes the toggle the opener. The close leaves that link in place, so the check
    // below can tell whether the other button took it over.
    Press(toggle);
    Shop().Close();
    Press(onlyOpen);
    EXPECT_EQ(&toggle, Shop().GetOpener());
    // The popup is already open here, where a toggle would close it.
    Press(onlyOpen);
    EXPECT_TRUE(Shop().IsOn()) << "an only-open button always opens";
}

} // namespace

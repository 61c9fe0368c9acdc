/*
 * Measures the home screen in screen pixels at several window sizes. The fixture clears the intro
 * and the entry popups, so only the home screen is left, and Screen sets a window size and lets
 * the layout settle. The parameterised test checks that buttons lie on screen, don't overlap and
 * can be hit, and in portrait also checks text and button sizes. The other test switches between
 * wide and portrait and compares the button boxes, so a layout that drifts or fails to restore
 * itself is caught.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/widgets/OrientationLayout.h"
#include "support/ScreenBox.h"
#include "support/TestGame.h"
#include "tests/game/screens/lobby/LobbyDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Smallest sizes a phone player can read and hit, in screen pixels.
constexpr float ReadableText = 13.0f;
constexpr float HittableButton = 44.0f;

// A lobby past its intro and first-entry popups, for a player done with the tutorial.
class LobbyLayout : public testing::Test {
protected:
    // The tutorial is marked done before Enter, because otherwise the tapped intro would start it
    // over the screen to be measured.
    LobbyLayout()
    {
        Save::SaveRepository::Instance().SetGuestData();
        Save::UserDB::Record().TutorialDone();
        lobby.Enter();
        lobby.TapIntro();
        // Closing one popup can bring the next, so this repeats until none is left. The limit of
        // eight ends the loop even if popups keep coming.
        for (int i = 0; i < 8 && !lobby.Open().empty(); ++i) {
            lobby.CloseTop();
        }
    }

    // Boxes read before the two frames have run could still belong to the previous window size.
    void Screen(int width, int height)
    {
        game->GetSystem<Engine::UI::EventSystem>().SetScreen({ width, height });
        game.Frames(2);
    }
    Engine::GameObject& Home() { return lobby.Home().GetGameObject(); }
    const UI::OrientationLayout& Layout() { return *Home().GetComponent<UI::OrientationLayout>(); }

    // Walks up the parents and stops before `root`, so a button in the bottom bar reads
    // "BottomBar/ButtonTrait". If `root` is not above the node, the path goes up to the topmost
    // object.
    static std::string PathOf(const Engine::GameObject& node, const Engine::GameObject& root)
    {
        std::string path = node.GetName();
        for (const Engine::GameObject* at = node.GetParent(); at != nullptr && at != &root; at = at->GetParent()) {
            path = at->GetName() + "/" + path;
        }
        return path;
    }
    std::vector<Engine::UI::Button*> Buttons() { return Home().GetComponentsInChildren<Engine::UI::Button>(); }
    // Every button's box by its name.
    std::map<std::string, Engine::UI::Rect> ButtonBoxes()
    {
        std::map<std::string, Engine::UI::Rect> boxes;
        for (Engine::UI::Button* button : Buttons()) {
            boxes[button->GetGameObject().GetName()]
                = Testing::ScreenBox(*button->GetGameObject().GetComponent<Engine::UI::RectTransform>());
        }
        return boxes;
    }

    Testing::TestGame game;
    Testing::LobbyDriver lobby { game };
};

// A node does not count as below itself, because the walk starts at its parent. Callers that
// accept the node too compare it separately.
bool IsBelow(const Engine::GameObject& node, const Engine::GameObject& above)
{
    for (const Engine::GameObject* at = node.GetParent(); at != nullptr; at = at->GetParent()) {
        if (at == &above) {
            return true;
        }
    }
    return false;
}

struct WindowCase {
    const char* name;
    int width;
    int height;
    bool portrait;
};

class LobbyLayoutOnWindow : public LobbyLayout, public testing::WithParamInterface<WindowCase> { };

TEST_P(LobbyLayoutOnWindow, EveryButtonIsOnScreenAndHittableAndInPortraitApartReadableAndLargeEnough)
{
    const WindowCase& c = GetParam();
    Screen(c.width, c.height);
    ASSERT_EQ(Layout().IsPortrait(), c.portrait);
    // ScreenBox results are compared with this box, which starts at zero and has y growing
    // upwards.
    const Engine::UI::Rect screen { {}, { static_cast<float>(c.width), static_cast<float>(c.height) } };
    // Half a pixel of slack, so that rounding in the layout's float arithmetic fails neither the
    // screen edge test nor the overlap test.
    constexpr float Edge = 0.5f;

    const std::vector<Engine::UI::Button*> buttons = Buttons();
    // Without a minimum count, a home screen with missing buttons would pass the loop below with
    // little or nothing checked.
    ASSERT_GE(buttons.size(), 15u) << "the home's menu buttons are all shown";
    // Starts at the full window width, so the first smaller side replaces it. Both width and
    // height count, as a wide but flat button is still hard to hit.
    float smallestButton = screen.Width();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Engine::GameObject& node = buttons[i]->GetGameObject();
        const Engine::UI::Rect box = Testing::ScreenBox(*node.GetComponent<Engine::UI::RectTransform>());
        SCOPED_TRACE(PathOf(node, Home()));
        EXPECT_TRUE(box.Min.x >= -Edge && box.Min.y >= -Edge && box.Max.x <= screen.Max.x + Edge
            && box.Max.y <= screen.Max.y + Edge)
            << "off-screen: " << box.Min.x << "," << box.Min.y << " .. " << box.Max.x << "," << box.Max.y;
        smallestButton = std::min({ smallestButton, box.Width(), box.Height() });
        // Starting at i + 1 compares each pair once and no button with itself.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const Engine::GameObject& other = buttons[j]->GetGameObject();
            if (IsBelow(node, other) || IsBelow(other, node)) {
                continue; // a button inside a button's frame is a part of it
            }
            const Engine::UI::Rect theirs = Testing::ScreenBox(*other.GetComponent<Engine::UI::RectTransform>());
            // The shared length on one axis, negative when the boxes are apart. Spans of 0 to 100
            // and 90 to 150 give 100 - 90 = 10. Two boxes overlap only if both axes share more
            // than the slack, so buttons that merely touch are fine.
            const float across = std::min(box.Max.x, theirs.Max.x) - std::max(box.Min.x, theirs.Min.x);
            const float up = std::min(box.Max.y, theirs.Max.y) - std::max(box.Min.y, theirs.Min.y);
            EXPECT_FALSE(across > Edge && up > Edge)
                << "overlaps " << PathOf(other, Home()) << " by " << across << " x " << up << " px";
        }
        // Each can be pressed: the topmost graphic at its middle is its own.
        const Engine::Vec2 middle = box.Center();
        // The raycast counts y from the top while the boxes count it from the bottom, so y is
        // flipped: in an 800 pixel high window, a middle at 100 is cast at 700.
        const Engine::UI::Graphic* hit
            = game->GetSystem<Engine::UI::EventSystem>().Raycast({ middle.x, screen.Max.y - middle.y });
        ASSERT_NE(hit, nullptr);
        // The hit may also be a child of the button, such as its label or icon.
        EXPECT_TRUE(&hit->GetGameObject() == &node || IsBelow(hit->GetGameObject(), node))
            << "covered by " << hit->GetGameObject().GetName();
    }

    float smallestText = screen.Height();
    std::string smallestName;
    for (const Engine::UI::Text* text : Home().GetComponentsInChildren<Engine::UI::Text>()) {
        if (text->GetText().empty()) {
            continue;
        }
        const auto& rect = *text->GetGameObject().GetComponent<Engine::UI::RectTransform>();
        // Font size times canvas scale times the text's own scale gives pixels on screen: 24 x 0.5
        // x 1.2 = 14.4, which is above the limit of 13. The absolute value keeps a negative scale
        // from counting as the smallest text.
        const float pixels
            = text->FontSize * rect.GetRootCanvas()->GetScaleFactor() * std::abs(rect.GetCanvasScale().y);
        if (pixels < smallestText) {
            smallestText = pixels;
            smallestName = PathOf(text->GetGameObject(), Home());
        }
    }
    // Wide windows are held only to the position, overlap and hit checks above. The minimum sizes
    // apply to portrait, the way a phone is held.
    if (c.portrait) {
        EXPECT_GE(smallestText, ReadableText) << smallestName;
        EXPECT_GE(smallestButton, HittableButton);
    }
}

// 800x1000 and 800x600 lie on either side of square, where the choice of layout turns. The case
// name becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, LobbyLayoutOnWindow,
    testing::Values(WindowCase { "Phone480x800", 480, 800, true }, WindowCase { "Phone720x1280", 720, 1280, true },
        WindowCase { "Tall1080x1920", 1080, 1920, true }, WindowCase { "NearlySquare800x1000", 800, 1000, true },
        WindowCase { "Wide1280x720", 1280, 720, false }, WindowCase { "FourByThree800x600", 800, 600, false }),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST_F(LobbyLayout, AResizeToPortraitAndBackGivesEachLayoutAndTheWideOneExactlyAsBefore)
{
    Screen(1280, 720);
    // The wide boxes are taken before the first switch to portrait, as the reference for the way
    // back.
    const std::map<std::string, Engine::UI::Rect> wide = ButtonBoxes();

    Screen(480, 800);
    ASSERT_TRUE(Layout().IsPortrait());
    const std::map<std::string, Engine::UI::Rect> tall = ButtonBoxes();
    // In a 480x800 window the middle is x = 240 and the lower half is y below 400, since y grows
    // upwards.
    EXPECT_NEAR(tall.at("ButtonPlay").Center().x, 240.0f, 0.5f) << "the play button in the middle";
    EXPECT_LT(tall.at("ButtonPlay").Max.y, 400.0f) << "in the lower half";
    EXPECT_GT(tall.at("ButtonPlay").Min.y, tall.at("ButtonHero").Max.y) << "above the bottom bar";
    for (const char* name : { "ButtonShop", "ButtonTrait", "ButtonPass" }) {
        EXPECT_FLOAT_EQ(tall.at(name).Center().y, tall.at("ButtonHero").Center().y) << name << " in the bottom row";
    }
    // The energy view has a different parent in each layout: the dock in portrait and the top
    // bar's currencies when wide. Finding it by path proves that it was moved.
    const auto* energy = Home().Find("PortraitDock/EnergyView");
    ASSERT_NE(energy, nullptr) << "the energy goes by the play button";
    const Engine::UI::Rect energyBox = Testing::ScreenBox(*energy->GetComponent<Engine::UI::RectTransform>());
    EXPECT_LT(energyBox.Max.y, tall.at("ButtonPlay").Min.y);
    EXPECT_GT(energyBox.Min.y, tall.at("ButtonHero").Max.y);

    Screen(1280, 720);
    ASSERT_FALSE(Layout().IsPortrait());
    // The maps are compared without slack, so going to portrait and back must not shift a box even
    // slightly.
    EXPECT_EQ(ButtonBoxes(), wide);
    EXPECT_NE(Home().Find("TopBar/Currencies/EnergyView"), nullptr) << "back in the top bar";

    // And portrait again, as the first time.
    Screen(480, 800);
    EXPECT_EQ(ButtonBoxes(), tall);
}

} // namespace

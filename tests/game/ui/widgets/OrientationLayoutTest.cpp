/*
 * Checks that a layout rearranges its children when the window turns from landscape to portrait,
 * and puts them back exactly when it turns back. The fixture builds a canvas by hand, with
 * portrait placements on a button and a badge and the layout on the box that holds them. Each test
 * resizes the window, runs a frame, and then reads sizes, parents and scales. The scale factor is
 * also tested alone, as a static calculation that needs no world.
 */
#include "game/ui/widgets/OrientationLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/PortraitPlacement.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A 1920 x 1080 reference canvas with a home box over it: a button at the bottom-right
// that goes to the bottom middle in portrait, and a badge in a top bar that moves to a
// dock in portrait, between two siblings.
class OrientationLayoutTest : public testing::Test {
protected:
    OrientationLayoutTest()
    {
        Engine::GameObject& canvas = _world->CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::RectTransform>();
        canvas.AddComponent<Engine::UI::Canvas>();
        canvas.AddComponent<Engine::UI::CanvasScaler>();
        Engine::GameObject& home = canvas.CreateChild("Home");
        _home = &home.AddComponent<Engine::UI::RectTransform>();
        _home->StretchToParent();
        Engine::GameObject& bar = home.CreateChild("Bar");
        auto& barRect = bar.AddComponent<Engine::UI::RectTransform>();
        barRect.AnchorMin = { 0.0f, 1.0f };
        barRect.AnchorMax = { 1.0f, 1.0f };
        barRect.SizeDelta = { 0.0f, 100.0f };
        bar.CreateChild("Before").AddComponent<Engine::UI::RectTransform>();
        _badge = &bar.CreateChild("Badge");
        _badge->AddComponent<Engine::UI::RectTransform>().AnchoredPosition = { 300.0f, 0.0f };
        auto& badge = _badge->AddComponent<UI::PortraitPlacement>();
        // The dock is created further down, so this path can only be resolved later, when the
        // layout switches.
        badge.SetParentPath("Dock");
        badge.SetAnchoredPosition({ 0.0f, 250.0f });
        badge.SetScale({ 1.5f, 1.5f });
        bar.CreateChild("After").AddComponent<Engine::UI::RectTransform>();
        home.CreateChild("Dock").AddComponent<Engine::UI::RectTransform>().StretchToParent();
        Engine::GameObject& play = home.CreateChild("Play");
        _play = &play.AddComponent<Engine::UI::RectTransform>();
        _play->AnchorMin = _play->AnchorMax = { 1.0f, 0.0f };
        _play->AnchoredPosition = { -280.0f, 110.0f };
        _play->SizeDelta = { 460.0f, 160.0f };
        auto& placement = play.AddComponent<UI::PortraitPlacement>();
        placement.SetAnchorMin({ 0.5f, 0.0f });
        placement.SetAnchorMax({ 0.5f, 0.0f });
        placement.SetAnchoredPosition({ 0.0f, 430.0f });
        _layout = &home.AddComponent<UI::OrientationLayout>();
        _layout->PortraitSize = { 960.0f, 1500.0f };
    }

    // Sets the window size and runs one frame, since the canvas and the layout follow a new size
    // only as frames run. Every check of the layout has to come after this call.
    void Screen(int width, int height)
    {
        _world->GetSystem<Engine::UI::EventSystem>().SetScreen({ width, height });
        _world.Frames(1);
    }
    // The play button's middle in screen pixels from the bottom-left.
    Engine::Vec2 PlayOnScreen()
    {
        // The rect is in canvas units; the scale factor turns them into pixels, so results compare
        // directly with the window size given to Screen().
        const Engine::UI::Canvas& canvas = *_play->GetRootCanvas();
        return _play->GetCanvasRect().Center() * canvas.GetScaleFactor();
    }

    Testing::TestWorld _world;
    Engine::UI::RectTransform* _home = nullptr;
    Engine::UI::RectTransform* _play = nullptr;
    Engine::GameObject* _badge = nullptr;
    UI::OrientationLayout* _layout = nullptr;
};

TEST_F(OrientationLayoutTest, AResizeAcrossTheWindowsShapeSwitchesTheLayoutBothWaysAndBackExactly)
{
    Screen(1280, 720);
    ASSERT_FALSE(_layout->IsPortrait());
    // Kept from before the first switch, to compare with the rect after the return to landscape.
    const Engine::UI::Rect wide = _play->GetCanvasRect();
    EXPECT_FLOAT_EQ(_layout->Factor(), 1.0f);

    // The width sets the canvas scale: 480 / 1920 = 0.25 pixels a unit, so 800 pixels of height
    // make 3200 units. The width allows a factor of 1920 / 960 = 2 and the height 3200 / 1500 =
    // 2.13; the smaller one wins.
    Screen(480, 800);
    ASSERT_TRUE(_layout->IsPortrait());
    // A 1920 x 3200 canvas: the home box is 960 x 1600 units grown twice.
    EXPECT_FLOAT_EQ(_layout->Factor(), 2.0f);
    EXPECT_NEAR(_home->GetSize().x, 960.0f, 1e-3f);
    EXPECT_NEAR(_home->GetSize().y, 1600.0f, 1e-3f);
    // Half of the 960-unit box is 480; grown twice and at 0.25 pixels a unit, that is 240 pixels,
    // half the window's width.
    EXPECT_NEAR(PlayOnScreen().x, 240.0f, 1e-3f) << "in the middle";
    EXPECT_NEAR(PlayOnScreen().y, 215.0f, 1e-3f) << "430 units of half a pixel each";
    EXPECT_NEAR(_play->GetCanvasScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(_badge->GetParent()->GetName(), "Dock");
    EXPECT_EQ(_badge->GetTransform().GetLocalScale(), (Engine::Vec2 { 1.5f, 1.5f }));

    // A square-ish portrait window is held by its height: the box grows wider instead.
    Screen(800, 1000);
    // The canvas is now 1920 x 2400, so the height allows only 2400 / 1500 = 1.6, less than the 2
    // the width allows. Divided by 1.6, the box is 1200 x 1500 units. The layout stays in portrait
    // here, so this also covers a resize that changes the factor without a switch.
    EXPECT_TRUE(_layout->IsPortrait());
    EXPECT_NEAR(_home->GetSize().y, 1500.0f, 1e-2f);
    EXPECT_NEAR(_home->GetSize().x, 1200.0f, 1e-2f);

    Screen(1280, 720);
    EXPECT_FALSE(_layout->IsPortrait());
    // Compared exactly, without a tolerance: rounding left over from the portrait factor would
    // make the layout drift with each turn of the window.
    EXPECT_EQ(_play->GetCanvasRect().Min, wide.Min);
    EXPECT_EQ(_play->GetCanvasRect().Max, wide.Max);
    EXPECT_EQ(_home->GetTransform().GetLocalScale(), (Engine::Vec2 { 1.0f, 1.0f }));
    ASSERT_EQ(_badge->GetParent()->GetName(), "Bar");
    // "Before" has index 0 and "After" index 2; a badge merely appended to the bar would come back
    // as 2.
    EXPECT_EQ(_badge->GetSiblingIndex(), 1u) << "back between its siblings, in its drawing order";
    EXPECT_EQ(_badge->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition, (Engine::Vec2 { 300.0f, 0.0f }));
    EXPECT_EQ(_badge->GetTransform().GetLocalScale(), (Engine::Vec2 { 1.0f, 1.0f }));
}

TEST_F(OrientationLayoutTest, ASquareWindowIsLandscapeAndOnlyATallerOneIsPortrait)
{
    Screen(800, 800);
    EXPECT_FALSE(_layout->IsPortrait());
    // One pixel more height than width is enough; the equal case above stays landscape.
    Screen(800, 801);
    EXPECT_TRUE(_layout->IsPortrait());
}

TEST(OrientationLayoutFactor, GrowsTheBoxAsFarAsThePortraitSizeStillFitsAndNotWithoutOne)
{
    using UI::OrientationLayout;
    EXPECT_FLOAT_EQ(OrientationLayout::FactorFor({ 1920.0f, 3413.33f }, { 960.0f, 1500.0f }), 2.0f);
    EXPECT_FLOAT_EQ(OrientationLayout::FactorFor({ 1920.0f, 2400.0f }, { 960.0f, 1500.0f }), 1.6f);
    // An empty portrait size or an empty canvas gives a factor of 1, so the box keeps its size
    // instead of being scaled to nothing or by a division by zero.
    EXPECT_FLOAT_EQ(OrientationLayout::FactorFor({ 1920.0f, 3413.33f }, {}), 1.0f);
    EXPECT_FLOAT_EQ(OrientationLayout::FactorFor({}, { 960.0f, 1500.0f }), 1.0f);
}

} // namespace

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/PopupContentFit.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FitCase {
    const char* name;
    Engine::Vec2 canvas;
    float halfWidth;
    float top;
    float bottom;
    float topBand;
    float bottomBand;
    float factor;
};

class PopupContentFitFactor : public testing::TestWithParam<FitCase> { };

TEST_P(PopupContentFitFactor, GrowsTheMiddleOnlyOnNarrowWindowsAndWithinTheFreeRoom)
{
    const FitCase& c = GetParam();
    EXPECT_NEAR(UI::PopupContentFit::FactorFor(c.canvas, c.halfWidth, c.top, c.bottom, c.topBand, c.bottomBand),
        c.factor, 1e-4f);
}

// A 720 x 1280 window shows a canvas 1920 wide and 3413.3 high; an 800 x 600 one,
// 1920 x 1440. The margin is 40 units on each side.
INSTANTIATE_TEST_SUITE_P(Cases, PopupContentFitFactor,
    testing::Values(FitCase { "SixteenByNineIsLeftAlone", { 1920, 1080 }, 550, 380, 400, 0, 0, 1.0f },
        FitCase { "WiderStillIsLeftAlone", { 2560, 1080 }, 550, 380, 400, 0, 0, 1.0f },
        FitCase { "TallWindowFillsTheWidth", { 1920, 3413.33f }, 550, 380, 400, 0, 0, 920.0f / 550.0f },
        FitCase { "FourByThreeStopsAtTheHeight", { 1920, 1440 }, 550, 380, 450, 0, 0, 680.0f / 450.0f },
        FitCase { "TheTopBarKeepsItsBand", { 1920, 3413.33f }, 400, 1400, 200, 180, 0, (1706.67f - 220.0f) / 1400.0f },
        FitCase { "TheBottomBarKeepsItsBand", { 1920, 1440 }, 300, 100, 500, 0, 120, (720.0f - 160.0f) / 500.0f },
        FitCase {
            "SmallContentGrowsAtMostSoFar", { 1920, 3413.33f }, 100, 100, 100, 0, 0, UI::PopupContentFit::MaxFactor },
        FitCase { "ContentWiderThanTheCanvasNeverShrinks", { 1920, 3413.33f }, 1000, 300, 300, 0, 0, 1.0f },
        FitCase { "AnEmptyPopupIsLeftAlone", { 1920, 3413.33f }, 0, 0, 0, 0, 0, 1.0f }),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A popup over the whole canvas with two panels side by side in its middle: a tall one
// on the left and a shorter one on the right.
class PopupContentFitLayout : public testing::Test {
protected:
    PopupContentFitLayout()
    {
        Engine::GameObject& canvas = _world->CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::RectTransform>();
        canvas.AddComponent<Engine::UI::Canvas>();
        Engine::GameObject& popup = canvas.CreateChild("Popup");
        popup.AddComponent<Engine::UI::RectTransform>().StretchToParent();
        _left = &Panel(popup, "Left", { -300.0f, 0.0f }, { 400.0f, 600.0f });
        _right = &Panel(popup, "Right", { 300.0f, 0.0f }, { 400.0f, 400.0f });
        _fit = &popup.AddComponent<UI::PopupContentFit>();
    }

    static Engine::UI::RectTransform& Panel(
        Engine::GameObject& parent, std::string name, Engine::Vec2 at, Engine::Vec2 size)
    {
        auto& rect = parent.CreateChild(std::move(name)).AddComponent<Engine::UI::RectTransform>();
        rect.AnchoredPosition = at;
        rect.SizeDelta = size;
        return rect;
    }
    void Screen(int width, int height)
    {
        _world->GetSystem<Engine::UI::EventSystem>().SetScreen({ width, height });
        _world.Frames(1);
    }

    Testing::TestWorld _world;
    Engine::UI::RectTransform* _left = nullptr;
    Engine::UI::RectTransform* _right = nullptr;
    UI::PopupContentFit* _fit = nullptr;
};

TEST_F(PopupContentFitLayout, OnATallWindowTheColumnsStackLeftFirstAndGrowTogether)
{
    Screen(1080, 1920);
    ASSERT_TRUE(_fit->IsStacked());
    // Stacked: 600 + 40 + 400 high, 400 wide; the height limits the growth.
    const float factor = (960.0f - 40.0f) / 520.0f;
    EXPECT_NEAR(_fit->Factor(), factor, 1e-4f);
    EXPECT_NEAR(_left->AnchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(_left->AnchoredPosition.y, 220.0f * factor, 1e-3f);
    EXPECT_NEAR(_right->AnchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(_right->AnchoredPosition.y, -320.0f * factor, 1e-3f);
    EXPECT_NEAR(_right->GetTransform().GetLocalScale().x, factor, 1e-4f);

    // Back to a wide window: as laid out.
    Screen(1920, 1080);
    EXPECT_FALSE(_fit->IsStacked());
    EXPECT_FLOAT_EQ(_fit->Factor(), 1.0f);
    EXPECT_EQ(_left->AnchoredPosition, (Engine::Vec2 { -300.0f, 0.0f }));
    EXPECT_EQ(_right->GetTransform().GetLocalScale(), (Engine::Vec2 { 1.0f, 1.0f }));
}

TEST_F(PopupContentFitLayout, PanelsThatOverlapOnlyByAFrameEdgeAreTwoColumnsAndWiderOverlapsOne)
{
    Engine::GameObject& popup = _left->GetGameObject().GetParent()->CreateChild("Another");
    popup.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    Panel(popup, "Edge", { -200.0f, 0.0f }, { 400.0f, 300.0f }); // -400 .. 0
    Panel(popup, "Touching", { 220.0f, 0.0f }, { 480.0f, 300.0f }); // -20 .. 460
    auto& touching = popup.AddComponent<UI::PopupContentFit>();
    Engine::GameObject& merged = _left->GetGameObject().GetParent()->CreateChild("Merged");
    merged.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    Panel(merged, "Edge", { -200.0f, 0.0f }, { 400.0f, 300.0f });
    Panel(merged, "Over", { 150.0f, 0.0f }, { 400.0f, 300.0f }); // -50 .. 350
    auto& over = merged.AddComponent<UI::PopupContentFit>();

    Screen(1080, 1920);
    EXPECT_TRUE(touching.IsStacked());
    EXPECT_FALSE(over.IsStacked()) << "one column: nothing to stack";
}

TEST_F(PopupContentFitLayout, AWindowTooShortForTheStackKeepsTheColumnsSideBySide)
{
    // Taller than wide, but 1040 units of stack do not fit in 1100 less the margins.
    Screen(1000, 1100);
    EXPECT_FALSE(_fit->IsStacked());
    EXPECT_NEAR(_left->AnchoredPosition.y, 0.0f, 1e-3f);
    EXPECT_LT(_left->AnchoredPosition.x, 0.0f);
}

} // namespace

/*
 * Checks how anchors, pivots, offsets and scales become boxes in canvas space, and how a screen
 * size becomes a canvas scale factor. The fixture tests build a canvas, a panel and children, set
 * RectTransform fields and compare GetCanvasRect with boxes worked out by hand. The scaler tests
 * skip the fixture and question a bare CanvasScaler with made-up screen sizes. Canvas y grows
 * upward while screen y grows downward, so the conversion between them flips y as well as scaling.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using Engine::Vec2;
using Engine::UI::Rect;
using Engine::UI::RectTransform;

// Anchors are fractions of the parent's box, sizeDelta is added to the span between them, and
// position moves the pivot away from its place in that span. "Centred and offset" runs so: the
// anchors meet at (300, 150), position puts the pivot at (280, 180), and half of 100x50 on each
// side gives x 230..330 and y 155..205.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected; // canvas space
};

class Layout : public Testing::UiFixture { };

TEST_F(Layout, ChildBoxesFollowAnchorsPivotAndOffsets)
{
    // The parent spans canvas x 100..500 and y 50..250.
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& panel = Box(canvas, "Panel", { 100.0f, 50.0f }, { 400.0f, 200.0f });

    // For "stretched, offset pivot" the span is 400x200 and shrinks to 380x190. Pivot (0, 1)
    // starts from the top-left corner (100, 250) and moves to (105, 245), so the box runs right to
    // 485 and down to 55.
    const std::vector<LayoutCase> cases = {
        { "centred", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0, 0 }, { 100, 50 },
            { { 250, 125 }, { 350, 175 } } },
        { "centred and offset", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 0.5f }, { -20, 30 }, { 100, 50 },
            { { 230, 155 }, { 330, 205 } } },
        { "stretched", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { 0, 0 }, { { 100, 50 }, { 500, 250 } } },
        { "stretched with insets", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { -20, -10 },
            { { 110, 55 }, { 490, 245 } } },
        { "stretched, offset pivot", { 0, 0 }, { 1, 1 }, { 0, 1 }, { 5, -5 }, { -20, -10 },
            { { 105, 55 }, { 485, 245 } } },
        { "top-right corner", { 1, 1 }, { 1, 1 }, { 1, 1 }, { -10, -5 }, { 50, 20 }, { { 440, 225 }, { 490, 245 } } },
        { "bottom-left corner", { 0, 0 }, { 0, 0 }, { 0, 0 }, { 10, 20 }, { 30, 40 }, { { 110, 70 }, { 140, 110 } } },
        { "wide bar at mid height", { 0, 0.5f }, { 1, 0.5f }, { 0.5f, 0 }, { 0, 10 }, { 0, 30 },
            { { 100, 160 }, { 500, 190 } } },
        { "top-left pivot at the centre", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0, 1 }, { 0, 0 }, { 60, 40 },
            { { 300, 110 }, { 360, 150 } } },
        { "right half", { 0.5f, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { 0, 0 }, { { 300, 50 }, { 500, 250 } } },
    };
    // The children pile up under one panel, so a case also relies on siblings not shifting each
    // other. No frame runs between setting the fields and reading the box: GetCanvasRect has to
    // reflect the new values at once.
    for (const LayoutCase& c : cases) {
        Engine::GameObject& child = panel.CreateChild(c.what);
        auto& rect = child.AddComponent<RectTransform>();
        rect.AnchorMin = c.anchorMin;
        rect.AnchorMax = c.anchorMax;
        rect.Pivot = c.pivot;
        rect.AnchoredPosition = c.position;
        rect.SizeDelta = c.sizeDelta;
        EXPECT_EQ(rect.GetCanvasRect(), c.expected) << c.what;
    }
}

TEST_F(Layout, ScaleActsAboutThePivotAndReachesGrandchildren)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& panel = Box(canvas, "Panel", { 100.0f, 50.0f }, { 400.0f, 200.0f });
    panel.GetTransform().SetLocalScale({ 2.0f, 0.5f });
    Engine::GameObject& child = panel.CreateChild("Child");
    auto& rect = child.AddComponent<RectTransform>();
    // The parent's scale turns 100x50 into 200x25 around the panel's scaled centre.
    rect.SizeDelta = { 100.0f, 50.0f }; // centred in the panel

    // Panel pivot (its bottom-left) stays at (100, 50); its centre moves to (500, 100).
    EXPECT_EQ(rect.GetCanvasRect(), (Rect { { 400.0f, 87.5f }, { 600.0f, 112.5f } }));
    // The scale differs per axis, so a conversion that swapped x and y or lost a factor would not
    // return to this point. The tolerance leaves room for rounding.
    const Vec2 local { 13.0f, -7.0f };
    const Vec2 back = rect.CanvasToLocal(rect.LocalToCanvas(local));
    EXPECT_NEAR(back.x, local.x, 1e-4f);
    EXPECT_NEAR(back.y, local.y, 1e-4f);
}

TEST_F(Layout, TheCanvasScaleMultipliesTheOwnAndEveryParentsScaleButNotTheRootCanvass)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    canvas.GetTransform().SetLocalScale({ 4.0f, 4.0f }); // a root canvas is sized by its scaler alone
    Engine::GameObject& panel = Box(canvas, "Panel", { 100.0f, 50.0f }, { 400.0f, 200.0f });
    panel.GetTransform().SetLocalScale({ 2.0f, 0.5f });
    Engine::GameObject& child = Box(panel, "Child", { 0.0f, 0.0f }, { 100.0f, 50.0f });
    child.GetTransform().SetLocalScale({ 1.5f, 3.0f });
    auto& rect = *child.GetComponent<RectTransform>();
    // 2 * 1.5 = 3 across and 0.5 * 3 = 1.5 up. Counting the root canvas's 4 would give 12 and 6.
    EXPECT_EQ(rect.GetCanvasScale(), (Vec2 { 3.0f, 1.5f }));
    EXPECT_FLOAT_EQ(rect.GetCanvasRect().Height(), 50.0f * rect.GetCanvasScale().y);
}

TEST_F(Layout, RootCanvasSpansTheScaledScreen)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    canvas.AddComponent<Engine::UI::CanvasScaler>();
    // The screen changes after the scaler is added, with no frame before the reads. The factor
    // becomes 1280 / 1920 = 2/3, and 720 / (2/3) gives the canvas height of 1080.
    Events().SetScreen({ 1280, 720 });
    Engine::GameObject& full = canvas.CreateChild("Full");
    full.AddComponent<RectTransform>().StretchToParent();

    EXPECT_EQ(full.GetComponent<RectTransform>()->GetCanvasRect(), (Rect { { 0, 0 }, { 1920, 1080 } }));
    const auto& root = *canvas.GetComponent<Engine::UI::Canvas>();
    // Screen y 0 is the top edge and so canvas y 1080. In the next check x 640 / (2/3) = 960, and
    // the bottom screen row 720 maps to canvas y 0.
    EXPECT_EQ(root.ScreenToCanvas({ 0.0f, 0.0f }), (Vec2 { 0.0f, 1080.0f })) << "screen top-left is canvas top-left";
    EXPECT_EQ(root.ScreenToCanvas({ 640.0f, 720.0f }), (Vec2 { 960.0f, 0.0f }));
    EXPECT_EQ(root.CanvasToScreen({ 960.0f, 0.0f }), (Vec2 { 640.0f, 720.0f }));
}

struct ScalerCase {
    int width, height;
    // A match of 0 takes the width ratio and 1 the height ratio; factor is screen pixels per
    // canvas unit.
    float match, factor;
};

TEST(CanvasScaler, MatchesWidthOnNarrowScreensAndHeightOtherwise)
{
    const Engine::UI::CanvasScaler scaler;
    const std::vector<ScalerCase> cases = {
        { 1920, 1080, 1.0f, 1.0f }, // the reference itself: not narrower, so height
        { 1280, 720, 1.0f, 2.0f / 3.0f }, // same aspect
        { 2400, 1080, 1.0f, 1.0f }, // wider phone: height decides
        { 2960, 1440, 1.0f, 1440.0f / 1080.0f }, { 2048, 1536, 0.0f, 2048.0f / 1920.0f }, // 4:3 tablet: width decides
        { 1080, 1920, 0.0f, 1080.0f / 1920.0f }, // portrait
        { 1919, 1080, 0.0f, 1919.0f / 1920.0f }, // one pixel narrower flips the rule
    };
    for (const ScalerCase& c : cases) {
        const Engine::UI::Screen screen { c.width, c.height };
        // The match is exactly 0 or 1 here and can be compared exactly, while the factor comes
        // from a calculation and needs a tolerance.
        EXPECT_EQ(scaler.GetMatch(screen), c.match) << c.width << "x" << c.height;
        EXPECT_NEAR(scaler.GetScaleFactor(screen), c.factor, 1e-5f) << c.width << "x" << c.height;
    }
}

TEST(CanvasScaler, FixedMatchBlendsOnALogScaleAndConstantSizeIgnoresTheScreen)
{
    Engine::UI::CanvasScaler scaler;
    // With this left on, the aspect rule would pick the match and the fixed value below would not
    // show.
    scaler.MatchByAspect = false;
    scaler.MatchWidthOrHeight = 0.5f;
    // Twice as wide, half as high: the halves cancel.
    EXPECT_NEAR(scaler.GetScaleFactor({ 3840, 540 }), 1.0f, 1e-5f);
    // The ratios are 1.25 for width and 1 for height. Blending their logarithms equally gives
    // sqrt(1.25), about 1.118, where a plain average would give 1.125.
    EXPECT_NEAR(scaler.GetScaleFactor({ 2400, 1080 }), std::sqrt(1.25f), 1e-5f);
    scaler.MatchWidthOrHeight = 0.0f;
    EXPECT_NEAR(scaler.GetScaleFactor({ 2400, 1080 }), 1.25f, 1e-5f);

    scaler.Mode = Engine::UI::ScaleMode::ConstantPixelSize;
    scaler.ScaleFactor = 2.0f;
    EXPECT_EQ(scaler.GetScaleFactor({ 640, 480 }), 2.0f);
}

} // namespace

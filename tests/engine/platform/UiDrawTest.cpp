/*
 * Draws small UI trees offscreen and compares chosen pixels with colours worked out by hand. The
 * fixture writes two red SVG sprites and makes a canvas; a test adds pictures or text to it, sets
 * their properties, calls Render once the tree is complete, and samples points just inside and
 * just outside each edge. Images are checked at single points. Text is checked by counting pixels
 * close to a colour, since the exact shape of the glyphs depends on the font.
 */
#include "DrawFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

namespace UI = Engine::UI;
using Engine::GameObject;
using Engine::Vec2;
using Testing::Near;

constexpr std::uint32_t Clear = 0x181C2CFF; // drawn when no camera is there
constexpr std::uint32_t Red = 0xFF0000FF;
constexpr std::uint32_t Teal = 0x2E8FD6FF;

const char* const RedSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
<rect x="0" y="0" width="40" height="40" fill="#ff0000"/></svg>)";
const char* const WideRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40" viewBox="0 0 80 40">
<rect x="0" y="0" width="80" height="40" fill="#ff0000"/></svg>)";

// A 200 x 200 screen with one unscaled canvas: canvas units are pixels, y up, so the
// canvas point (x, y) is the screen pixel (x, 200 - y).
class UiDraw : public ::testing::Test {
protected:
    // The sprites are written before a test can add an image that names them. The world owns the
    // canvas object, so the pointer is good for as long as the fixture lives.
    UiDraw()
    {
        fixture.WriteArt("test/Red", RedSquare);
        fixture.WriteArt("test/WideRed", WideRed);
        canvas = &MakeCanvas("Canvas", 0);
    }

    GameObject& MakeCanvas(const std::string& name, int order)
    {
        GameObject& node = fixture.world->CreateObject(name);
        node.AddComponent<UI::RectTransform>().StretchToParent();
        node.AddComponent<UI::Canvas>().SortingOrder = order;
        return node;
    }

    // A box whose bottom-left corner is at `corner` on the canvas.
    GameObject& Box(GameObject& parent, Vec2 corner, Vec2 size)
    {
        GameObject& node = parent.CreateChild("Box");
        auto& rect = node.AddComponent<UI::RectTransform>();
        rect.AnchorMin = rect.AnchorMax = { 0.0f, 0.0f };
        rect.Pivot = { 0.0f, 0.0f };
        rect.AnchoredPosition = corner;
        rect.SizeDelta = size;
        return node;
    }

    // With an empty sprite name the box is filled with the plain colour. The image is returned by
    // reference so that a test can change its fill, grey scale or aspect before rendering.
    UI::Image& Picture(GameObject& parent, Vec2 corner, Vec2 size, const std::string& sprite,
        Engine::Color colour = Engine::Color::White())
    {
        auto& image = Box(parent, corner, size).AddComponent<UI::Image>();
        image.Sprite = sprite;
        image.Color = colour;
        return image;
    }

    // The screen pixel of a canvas point.
    std::uint32_t At(float x, float y) { return fixture.Pixel(static_cast<int>(x), static_cast<int>(200.0f - y)); }
    // Used in failure messages, to show the colour that was really drawn.
    std::string Hex(float x, float y) { return fmt::format("{:08x}", At(x, y)); }

    // Works in screen pixels with y down, unlike At. The right and bottom limits are excluded, so
    // neighbouring ranges share no pixel and a range with equal limits counts 0.
    int CountNear(int left, int top, int right, int bottom, std::uint32_t colour, int tolerance)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += Near(fixture.Pixel(x, y), colour, tolerance) ? 1 : 0;
            }
        }
        return count;
    }

    Testing::DrawFixture fixture;
    GameObject* canvas = nullptr;
};

// The box covers x 50 to 150 and y 50 to 90. The last four points lie 5 units beyond its left,
// right, bottom and top edges.
TEST_F(UiDraw, PlainBoxInItsColourAndNothingAround)
{
    Picture(*canvas, { 50, 50 }, { 100, 40 }, "", Engine::Color::FromHex("#2e8fd6").value());
    fixture.Render();
    EXPECT_TRUE(Near(At(60, 60), Teal)) << Hex(60, 60);
    EXPECT_TRUE(Near(At(140, 85), Teal)) << Hex(140, 85);
    for (auto [x, y] : { std::pair { 45.0f, 60.0f }, { 155.0f, 60.0f }, { 100.0f, 45.0f }, { 100.0f, 95.0f } }) {
        EXPECT_TRUE(Near(At(x, y), Clear)) << x << "," << y << " " << Hex(x, y);
    }
}

TEST_F(UiDraw, TranslucentPlainBoxesBlendAndKeepToTheirOwnSizes)
{
    Picture(*canvas, { 10, 10 }, { 180, 180 }, "test/Red");
    // Half transparent, so a box that is drawn twice, left out or given the wrong size changes the
    // colour at the points sampled below.
    const Engine::Color halfTeal = Engine::Color::FromHex("#2e8fd6").value().WithAlpha(0.5f);
    // Boxes of one colour, each smaller or larger than the one before.
    Picture(*canvas, { 30, 30 }, { 40, 40 }, "", halfTeal);
    Picture(*canvas, { 30, 120 }, { 140, 30 }, "", halfTeal);
    Picture(*canvas, { 150, 30 }, { 10, 10 }, "", halfTeal);
    // Half of 0x2E8FD6 over full red: red (46 + 255) / 2 = 150, green 143 / 2 = 71, blue 214 / 2 =
    // 107, rounded down.
    constexpr std::uint32_t TealOverRed = 0x96476BFF;
    // The second frame must look like the first, so nothing kept between frames may alter the size
    // or colour of a box.
    for (int frame = 0; frame < 2; ++frame) {
        fixture.Render();
        for (auto [x, y] : { std::pair { 32.0f, 32.0f }, { 68.0f, 68.0f }, { 32.0f, 148.0f }, { 168.0f, 122.0f },
                 { 155.0f, 35.0f } }) {
            EXPECT_TRUE(Near(At(x, y), TealOverRed)) << x << "," << y << " " << Hex(x, y);
        }
        // Each point is 5 units outside one of the boxes, where only the red picture may show. A
        // box drawn at the size of another one of the same colour would cover some of them.
        for (auto [x, y] : { std::pair { 75.0f, 50.0f }, { 50.0f, 75.0f }, { 175.0f, 135.0f }, { 50.0f, 155.0f },
                 { 165.0f, 35.0f }, { 155.0f, 45.0f } }) {
            EXPECT_TRUE(Near(At(x, y), Red)) << x << "," << y << " " << Hex(x, y);
        }
    }
}

// Each case lists points on both sides of the fill's edge, so too much and too little are both
// noticed.
struct FillCase {
    const char* name;
    UI::FillMethod method;
    float amount;
    std::vector<Vec2> filled; // canvas points in the 100 x 100 box at (50, 50)
    std::vector<Vec2> empty;
};

class UiDrawFill : public UiDraw, public ::testing::WithParamInterface<FillCase> { };

TEST_P(UiDrawFill, ShowsOnlyTheFilledPart)
{
    const FillCase& c = GetParam();
    UI::Image& image = Picture(*canvas, { 50, 50 }, { 100, 100 }, "test/Red");
    image.Fill = c.method;
    image.SetFillAmount(c.amount);
    fixture.Render();
    for (Vec2 p : c.filled) {
        EXPECT_TRUE(Near(At(p.x, p.y), Red)) << "filled at " << p.x << "," << p.y << " " << Hex(p.x, p.y);
    }
    for (Vec2 p : c.empty) {
        EXPECT_TRUE(Near(At(p.x, p.y), Clear)) << "empty at " << p.x << "," << p.y << " " << Hex(p.x, p.y);
    }
}

// The box spans 50 to 150. A horizontal 0.3 ends at x = 80, between the samples at 75 and 85; a
// vertical 0.25 ends at y = 75, between 70 and 80. A radial 0.625 sweeps 225 degrees around (100,
// 100): the point (60, 55) lies at about 222 degrees and is filled, while (55, 80) at about 246 is
// not.
INSTANTIATE_TEST_SUITE_P(Cases, UiDrawFill,
    ::testing::Values(FillCase { "full", UI::FillMethod::Horizontal, 1.0f, { { 55, 55 }, { 145, 145 } }, {} },
        FillCase { "horizontal_from_the_left", UI::FillMethod::Horizontal, 0.3f, { { 55, 100 }, { 75, 140 } },
            { { 85, 100 }, { 140, 60 } } },
        FillCase { "vertical_from_the_bottom", UI::FillMethod::Vertical, 0.25f, { { 100, 55 }, { 60, 70 } },
            { { 100, 80 }, { 100, 140 } } },
        // Clockwise from twelve o'clock: a quarter is the top-right quadrant.
        FillCase { "radial_quarter", UI::FillMethod::Radial, 0.25f, { { 120, 130 }, { 140, 110 } },
            { { 80, 130 }, { 120, 70 }, { 80, 70 } } },
        FillCase { "radial_five_eighths", UI::FillMethod::Radial, 0.625f, { { 140, 140 }, { 140, 60 }, { 60, 55 } },
            { { 55, 80 }, { 60, 140 } } },
        FillCase { "none", UI::FillMethod::Horizontal, 0.0f, {}, { { 55, 55 }, { 100, 100 } } }),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(UiDraw, GreyScaleDesaturates)
{
    // Full grey turns red into 0.299 x 255 = 76, or 0x4C, in each channel. Half way, red is (255 +
    // 76) / 2, about 166 or 0xA6, and the other two channels are 38 or 0x26.
    Picture(*canvas, { 20, 50 }, { 60, 60 }, "test/Red").SetGreyScale(1.0f);
    Picture(*canvas, { 120, 50 }, { 60, 60 }, "test/Red").SetGreyScale(0.5f);
    fixture.Render();
    EXPECT_TRUE(Near(At(50, 80), 0x4C4C4CFF)) << Hex(50, 80); // 0.299 of red
    EXPECT_TRUE(Near(At(150, 80), 0xA62626FF, 4)) << Hex(150, 80); // half way
}

TEST_F(UiDraw, PreserveAspectLetterboxesInsideTheBox)
{
    // An 80 x 40 sprite in a 100 x 100 box becomes 100 x 50, centred from y = 75 to 125. The full
    // width is used, so x = 55 is red, while 130 and 70 fall in the empty bands.
    Picture(*canvas, { 50, 50 }, { 100, 100 }, "test/WideRed").PreserveAspect = true;
    fixture.Render();
    EXPECT_TRUE(Near(At(55, 100), Red)) << Hex(55, 100);
    EXPECT_TRUE(Near(At(100, 130), Clear)) << "above the 2:1 picture " << Hex(100, 130);
    EXPECT_TRUE(Near(At(100, 70), Clear)) << "below the 2:1 picture " << Hex(100, 70);
}

TEST_F(UiDraw, CanvasGroupAlphaFadesItsSubtree)
{
    GameObject& group = Box(*canvas, { 0, 0 }, { 200, 200 });
    // The alpha is set on the parent while the picture itself stays opaque, so the fade must come
    // down from the group. Half red over the clear colour 0x181C2C gives (255 + 24) / 2, about 140
    // or 0x8C, then 14 and 22.
    group.AddComponent<UI::CanvasGroup>().Alpha = 0.5f;
    Picture(group, { 50, 50 }, { 100, 100 }, "test/Red");
    fixture.Render();
    EXPECT_TRUE(Near(At(100, 100), 0x8C0E16FF, 3)) << Hex(100, 100);
}

TEST_F(UiDraw, HigherCanvasOrderDrawsOnTop)
{
    GameObject& front = MakeCanvas("Front", 5);
    // The teal box is made before the red one, so drawing in the order the pictures were created
    // would leave red on top.
    Picture(front, { 50, 50 }, { 100, 100 }, "", Engine::Color::FromHex("#2e8fd6").value());
    Picture(*canvas, { 50, 50 }, { 100, 100 }, "test/Red");
    fixture.Render();
    EXPECT_TRUE(Near(At(100, 100), Teal)) << Hex(100, 100);
}

TEST_F(UiDraw, MaskClipsChildrenToItsBox)
{
    // The mask covers 50 to 100 both ways. Its child is placed from the mask's own corner, so -50
    // puts it at 0 and it reaches to 150. The points (120, 75) and (30, 30) are therefore inside
    // the picture but outside the mask.
    GameObject& mask = Box(*canvas, { 50, 50 }, { 50, 50 });
    mask.AddComponent<UI::RectMask>();
    Picture(mask, { -50, -50 }, { 150, 150 }, "test/Red");
    fixture.Render();
    EXPECT_TRUE(Near(At(75, 75), Red)) << Hex(75, 75);
    EXPECT_TRUE(Near(At(120, 75), Clear)) << Hex(120, 75);
    EXPECT_TRUE(Near(At(30, 30), Clear)) << Hex(30, 30);
}

TEST_F(UiDraw, TextDrawsItsRunColoursInsideItsBoxOnly)
{
    auto& text = Box(*canvas, { 20, 80 }, { 160, 40 }).AddComponent<UI::Text>();
    text.FontSize = 30.0f;
    text.Horizontal = UI::HorizontalAlignment::Left;
    text.SetText("<color=#ff0000>HHH</color>HHH");
    fixture.Render();
    // Screen rows 80..120 hold the box; red glyphs first, then white ones.
    const int redLeft = CountNear(20, 80, 80, 120, Red, 40);
    // This range overlaps the red one between columns 60 and 80, because the place where the
    // colour changes depends on the font. The colour keeps the two counts apart.
    const int whiteRight = CountNear(60, 80, 180, 120, 0xFFFFFFFF, 40);
    EXPECT_GT(redLeft, 60) << "the coloured run";
    EXPECT_GT(whiteRight, 60) << "the text's own colour";
    // The wider tolerance of 60 also catches fainter glyph pixels, which makes the check for stray
    // text stricter. Both ranges stay 5 rows away from the box.
    EXPECT_EQ(CountNear(0, 0, 200, 75, 0xFFFFFFFF, 60), 0) << "nothing above the box";
    EXPECT_EQ(CountNear(0, 125, 200, 200, 0xFFFFFFFF, 60), 0) << "nothing below the box";
}

struct AlignCase {
    const char* name;
    UI::HorizontalAlignment horizontal;
    int left;
    int right; // screen columns where the glyphs must be
};

class UiDrawAlign : public UiDraw, public ::testing::WithParamInterface<AlignCase> { };

TEST_P(UiDrawAlign, PlacesTheLineByAlignment)
{
    const AlignCase& c = GetParam();
    auto& text = Box(*canvas, { 0, 80 }, { 200, 40 }).AddComponent<UI::Text>();
    text.FontSize = 24.0f;
    text.Horizontal = c.horizontal;
    text.SetText("II");
    fixture.Render();
    EXPECT_GT(CountNear(c.left, 80, c.right, 120, 0xFFFFFFFF, 60), 10);
    // Any glyph pixel in the same rows but outside the expected columns counts as misplaced. For
    // left alignment the first range is empty, for right alignment the second, and an empty range
    // adds 0.
    const int outside
        = CountNear(0, 80, c.left, 120, 0xFFFFFFFF, 60) + CountNear(c.right, 80, 200, 120, 0xFFFFFFFF, 60);
    EXPECT_EQ(outside, 0);
}

// Each span is 40 of the box's 200 columns, which leaves the two narrow letters room for
// differences between fonts. The centred one is 100 plus or minus 20.
INSTANTIATE_TEST_SUITE_P(Cases, UiDrawAlign,
    ::testing::Values(AlignCase { "left", UI::HorizontalAlignment::Left, 0, 40 },
        AlignCase { "center", UI::HorizontalAlignment::Center, 80, 120 },
        AlignCase { "right", UI::HorizontalAlignment::Right, 160, 200 }),
    [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

} // namespace

/*
 * Checks how PopupContentFit adapts a popup's middle to narrow windows, first as plain arithmetic
 * through FactorFor and then on real object trees. The three fixtures each build a canvas with one
 * popup and cover one way to use spare height: stacking two columns, lengthening a scroll list,
 * and wrapping a row of cells. Their Screen helper sets the window size and runs one frame, and
 * the tests then read factors, positions and canvas rectangles. Most of the layout tests end by
 * going back to a wide window, where the layout must return exactly to its starting values.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/ui/popups/PopupContentFit.h"
#include "game/ui/popups/PopupRowWrap.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One call of FactorFor with its expected result. The content is described by how far it reaches
// from the canvas middle, so each limit is half the canvas less the 40 unit margin, divided by
// that reach.
struct FitCase {
    const char* name;
    Engine::Vec2 canvas;
    // Reach to either side: on a canvas 1920 wide, 960 - 40 = 920 units are free, so a reach of
    // 550 may grow by 920 / 550, about 1.67.
    float halfWidth;
    // Reach above and below the middle, kept apart because the content need not be centred; the
    // tighter end decides.
    float top;
    float bottom;
    // Height kept free at that end on top of the margin: a band of 180 leaves 1706.67 - 40 - 180 =
    // 1486.67 units above the middle.
    float topBand;
    float bottomBand;
    float factor;
};

class PopupContentFitFactor : public testing::TestWithParam<FitCase> { };

TEST_P(PopupContentFitFactor, GrowsTheMiddleOnlyOnNarrowWindowsAndWithinTheFreeRoom)
{
    const FitCase& c = GetParam();
    // The smallest of the three limits wins, held between 1 and MaxFactor. For the 4:3 case the
    // width allows 920 / 550 = 1.67, the top 680 / 380 = 1.79 and the bottom 680 / 450 = 1.51, so
    // 1.51 is expected. Windows of 16:9 or wider stay at 1 even with room to spare: 500 / 400
    // would allow 1.25 in the first case.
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
        // Left spans x -500 to -100 and Right 100 to 500, so a clear gap of 200 units parts the
        // two columns.
        _left = &Panel(popup, "Left", { -300.0f, 0.0f }, { 400.0f, 600.0f });
        _right = &Panel(popup, "Right", { 300.0f, 0.0f }, { 400.0f, 400.0f });
        _fit = &popup.AddComponent<UI::PopupContentFit>();
    }

    // The position is the panel's centre, measured from the middle of its parent.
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
        // The fit has to settle within this single frame, since the tests read the layout straight
        // after it.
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
    // The canvas is 1080 x 1920 here. Half the stack is 520 high against 920 free units, about
    // 1.77, while the width would allow 500 / 200 = 2.5.
    EXPECT_NEAR(_fit->Factor(), factor, 1e-4f);
    EXPECT_NEAR(_left->AnchoredPosition.x, 0.0f, 1e-3f);
    // The stack reaches from 520 down to -520 before growth, so the left panel's centre is at 520
    // - 300 = 220 and the right one's at -520 + 200 = -320. Positions are multiplied by the factor
    // along with the panels, which keeps the 40 unit gap in proportion.
    EXPECT_NEAR(_left->AnchoredPosition.y, 220.0f * factor, 1e-3f);
    EXPECT_NEAR(_right->AnchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(_right->AnchoredPosition.y, -320.0f * factor, 1e-3f);
    // Growth goes into the local scale, so whatever lies inside a panel grows with it.
    EXPECT_NEAR(_right->GetTransform().GetLocalScale().x, factor, 1e-4f);

    // Back to a wide window: as laid out.
    Screen(1920, 1080);
    EXPECT_FALSE(_fit->IsStacked());
    EXPECT_FLOAT_EQ(_fit->Factor(), 1.0f);
    // Compared without a tolerance: the starting values must come back as they were, not as the
    // result of dividing by the factor, which could drift a little with each resize.
    EXPECT_EQ(_left->AnchoredPosition, (Engine::Vec2 { -300.0f, 0.0f }));
    EXPECT_EQ(_right->GetTransform().GetLocalScale(), (Engine::Vec2 { 1.0f, 1.0f }));
}

TEST_F(PopupContentFitLayout, PanelsThatOverlapOnlyByAFrameEdgeAreTwoColumnsAndWiderOverlapsOne)
{
    // Both extra popups hang under the fixture's popup and stretch to it, so they are fitted to
    // the same canvas area.
    Engine::GameObject& popup = _left->GetGameObject().GetParent()->CreateChild("Another");
    popup.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    // These two share 20 units, from -20 to 0, which still counts as two columns. The pair in the
    // second popup shares 50 units and counts as one, so the accepted overlap lies somewhere
    // between.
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

namespace {

// A single wide panel over the whole canvas: a framed box with a title on its top edge,
// a vertical list of rows inside it and a close button above its corner.
class PopupContentFitList : public testing::Test {
protected:
    PopupContentFitList()
    {
        Engine::GameObject& canvas = _world->CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::RectTransform>();
        canvas.AddComponent<Engine::UI::Canvas>();
        Engine::GameObject& popup = canvas.CreateChild("Popup");
        popup.AddComponent<Engine::UI::RectTransform>().StretchToParent();
        // Reaches 440 up and 460 down from the canvas middle and 680 to each side, which makes it
        // the widest box and the one that reaches lowest.
        _panel = &Box(popup, "Panel", { 0.0f, -10.0f }, { 1360.0f, 900.0f });
        // A child of the panel, so its position is relative to the panel's centre and has to be
        // moved when the panel gets taller.
        _title = &Box(_panel->GetGameObject(), "Title", { 0.0f, 430.0f }, { 720.0f, 120.0f });
        _list = &Box(popup, "List", { 0.0f, -40.0f }, { 1200.0f, 700.0f });
        _close = &Box(popup, "Close", { 620.0f, 400.0f }, { 96.0f, 96.0f });
        _scroll = &_list->GetGameObject().AddComponent<Engine::UI::ScrollList>();
        // Rows repeat every 124 + 12 = 136 units, so the list of 700 shows about five at its
        // starting length.
        _scroll->ItemSize = { 1200.0f, 124.0f };
        _scroll->Spacing = 12.0f;
        _scroll->SetFactory([](Engine::GameObject& content) -> Engine::GameObject& {
            Engine::GameObject& row = content.CreateChild("Row");
            row.AddComponent<Engine::UI::RectTransform>();
            return row;
        });
        _fit = &popup.AddComponent<UI::PopupContentFit>();
        // Forty rows take 40 * 124 + 39 * 12 = 5428 units, more than the lengthened list can show,
        // so the number of shown rows depends on the list's height and not on the data.
        _scroll->ReplaceData(40);
    }

    static Engine::UI::RectTransform& Box(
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
    // Counts the cells that stand for a data row; a cell with a negative index is not in use.
    int ShownRows() const
    {
        int shown = 0;
        for (const auto& cell : _scroll->GetCells()) {
            shown += cell.Index >= 0 ? 1 : 0;
        }
        return shown;
    }
    // Edges that coincide count as enclosed.
    static bool Encloses(const Engine::UI::Rect& outer, const Engine::UI::Rect& inner)
    {
        return outer.Min.x <= inner.Min.x && outer.Min.y <= inner.Min.y && outer.Max.x >= inner.Max.x
            && outer.Max.y >= inner.Max.y;
    }

    Testing::TestWorld _world;
    Engine::UI::RectTransform* _panel = nullptr;
    Engine::UI::RectTransform* _title = nullptr;
    Engine::UI::RectTransform* _list = nullptr;
    Engine::UI::RectTransform* _close = nullptr;
    Engine::UI::ScrollList* _scroll = nullptr;
    UI::PopupContentFit* _fit = nullptr;
};

TEST_F(PopupContentFitList, ATallWindowLengthensTheListInsteadOfLeavingTheHeightEmpty)
{
    Screen(1920, 1080);
    const int wideRows = ShownRows();
    // Height of one row on the canvas. Dividing the drawn height by SizeDelta.y cancels any
    // lengthening and leaves the scale alone, so the value can be compared between windows.
    const float wideRowHeight = _list->GetCanvasRect().Height() / _list->SizeDelta.y * _scroll->ItemSize.y;

    // The canvas here is the screen: the width bounds the growth.
    Screen(1920, 3414);
    const float factor = (960.0f - 40.0f) / 680.0f;
    EXPECT_NEAR(_fit->Factor(), factor, 1e-4f) << "the rows are as large as the width lets them be";
    // The room below the middle, (1707 - 40) / factor, less the 460 the panel
    // reaches down (the tighter end: the button reaches 448 up), twice over.
    EXPECT_NEAR(_fit->Lengthening(), 2.0f * ((1707.0f - 40.0f) / factor - 460.0f), 0.5f);
    // About 16 rows fit into 2244 units against about 5 in 700.
    EXPECT_GT(ShownRows(), 2 * wideRows) << wideRows << " rows on the wide window";
    const Engine::UI::Rect list = _list->GetCanvasRect();
    EXPECT_GE(list.Height() / _list->SizeDelta.y * _scroll->ItemSize.y, wideRowHeight);
    EXPECT_TRUE(Encloses(_panel->GetCanvasRect(), list)) << "the panel behind grows with the list";
    EXPECT_GE(_title->GetCanvasRect().Min.y, list.Max.y) << "the title stays on the panel's top edge";
    EXPECT_GE(_close->GetCanvasRect().Min.y, list.Max.y) << "the button above the list moves up with its top";
    const Engine::UI::Rect panel = _panel->GetCanvasRect();
    // One unit of slack for rounding, as the panel's lower end lands right on the margin.
    EXPECT_GE(panel.Min.y, 40.0f - 1.0f);
    EXPECT_LE(panel.Max.y, 3414.0f - 40.0f + 1.0f) << "the panel stays on the canvas";

    // Back to a wide window: as laid out, to the unit.
    Screen(1920, 1080);
    EXPECT_FLOAT_EQ(_fit->Lengthening(), 0.0f);
    // Exact again: a leftover from the tall window would add up over repeated resizes.
    EXPECT_EQ(_list->SizeDelta, (Engine::Vec2 { 1200.0f, 700.0f }));
    EXPECT_EQ(_panel->SizeDelta, (Engine::Vec2 { 1360.0f, 900.0f }));
    EXPECT_EQ(_title->AnchoredPosition, (Engine::Vec2 { 0.0f, 430.0f }));
    EXPECT_EQ(_close->AnchoredPosition, (Engine::Vec2 { 620.0f, 400.0f }));
    EXPECT_EQ(ShownRows(), wideRows);
}

TEST_F(PopupContentFitList, ANarrowButWideWindowOnlyGrowsTheMiddle)
{
    // 4:3 is narrower than the layout but not tall: the list keeps its length.
    Screen(1920, 1440);
    // The width allows 920 / 680 = 1.35 and the height 680 / 460 = 1.48, so a little height stays
    // unused, and even so the list must not be lengthened.
    EXPECT_GT(_fit->Factor(), 1.0f);
    EXPECT_FLOAT_EQ(_fit->Lengthening(), 0.0f);
    EXPECT_EQ(_list->SizeDelta, (Engine::Vec2 { 1200.0f, 700.0f }));
}

} // namespace

namespace {

// A title over a long row of seven day cards and a button under it, the row marked to
// wrap.
class PopupContentFitWrap : public testing::Test {
protected:
    PopupContentFitWrap()
    {
        Engine::GameObject& canvas = _world->CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::RectTransform>();
        canvas.AddComponent<Engine::UI::Canvas>();
        Engine::GameObject& popup = canvas.CreateChild("Popup");
        popup.AddComponent<Engine::UI::RectTransform>().StretchToParent();
        _title = &Box(popup, "Title", { 0.0f, 300.0f }, { 900.0f, 70.0f });
        // The cards span -825 to 825 inside a box from -850 to 850, so 25 units stay free at each
        // side, and 20 above and below the cards.
        _row = &Box(popup, "Row", { 0.0f, 0.0f }, { 1700.0f, 320.0f });
        // The row may wrap down to three columns but not fewer.
        _row->GetGameObject().AddComponent<UI::PopupRowWrap>().MinColumns = 3;
        for (int i = 0; i < 7; ++i) {
            // Cards 210 wide every 240 units leave a gap of 30; the first is centred at -720 and
            // the last at 720.
            _cells.push_back(&Box(
                _row->GetGameObject(), "Day", { -720.0f + 240.0f * static_cast<float>(i), 0.0f }, { 210.0f, 280.0f }));
        }
        _button = &Box(popup, "Button", { 0.0f, -360.0f }, { 320.0f, 110.0f });
        _fit = &popup.AddComponent<UI::PopupContentFit>();
    }

    static Engine::UI::RectTransform& Box(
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
    // One separating axis is enough, and boxes that just touch count as apart.
    static bool Apart(const Engine::UI::Rect& a, const Engine::UI::Rect& b)
    {
        return a.Max.x <= b.Min.x || b.Max.x <= a.Min.x || a.Max.y <= b.Min.y || b.Max.y <= a.Min.y;
    }

    Testing::TestWorld _world;
    Engine::UI::RectTransform* _title = nullptr;
    Engine::UI::RectTransform* _row = nullptr;
    // In day order, which the checks on reading order rely on.
    std::vector<Engine::UI::RectTransform*> _cells;
    Engine::UI::RectTransform* _button = nullptr;
    UI::PopupContentFit* _fit = nullptr;
};

TEST_F(PopupContentFitWrap, ATallWindowWrapsTheRowIntoLargerCellsOnSeveralRows)
{
    Screen(1920, 1080);
    EXPECT_EQ(_fit->WrapColumns(), 7);
    const float wideCell = _cells[0]->GetCanvasRect().Width();

    // A canvas 1920 x 3414: one row could grow only to 920 / 850; three columns grow to
    // the title's bound, 920 / 450, well past what four (920 / 490) would give.
    Screen(1920, 3414);
    // Three columns need 3 * 210 + 2 * 30 + 50 = 740 units, less than the title's 900, so the
    // title and no longer the row limits the growth.
    EXPECT_EQ(_fit->WrapColumns(), 3);
    EXPECT_NEAR(_fit->Factor(), 920.0f / 450.0f, 1e-3f);
    // Seven cards in three columns make rows of 3, 3 and 1. Each added row costs a card of 280 and
    // a gap of 30, so the box grows from 320 to 940.
    EXPECT_NEAR(_fit->Lengthening(), 2.0f * 310.0f, 1e-3f) << "two more rows of a card and a gap";
    EXPECT_GT(_cells[0]->GetCanvasRect().Width(), 1.9f * wideCell);
    const Engine::UI::Rect row = _row->GetCanvasRect();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const Engine::UI::Rect cell = _cells[i]->GetCanvasRect();
        EXPECT_TRUE(cell.Min.x >= row.Min.x - 0.5f && cell.Max.x <= row.Max.x + 0.5f && cell.Min.y >= row.Min.y - 0.5f
            && cell.Max.y <= row.Max.y + 0.5f)
            << "day " << i << " leaves its row's box";
        // Starts after i, so each pair of cards is compared once.
        for (std::size_t j = i + 1; j < _cells.size(); ++j) {
            EXPECT_TRUE(Apart(cell, _cells[j]->GetCanvasRect())) << "days " << i << " and " << j;
        }
    }
    // Read in order: the first day top left, the last alone and centred below.
    EXPECT_LT(_cells[0]->GetCanvasRect().Min.x, _cells[1]->GetCanvasRect().Min.x);
    // Heights count upwards, so the fourth card lies wholly below the first: a new row starts
    // after three.
    EXPECT_GT(_cells[0]->GetCanvasRect().Min.y, _cells[3]->GetCanvasRect().Max.y);
    EXPECT_NEAR(_cells[6]->GetCanvasRect().Center().x, row.Center().x, 1e-2f);
    // The title and the button have to move apart by half the added height each, or the taller row
    // would cover them.
    EXPECT_GE(_title->GetCanvasRect().Min.y, row.Max.y);
    EXPECT_LE(_button->GetCanvasRect().Max.y, row.Min.y);
    EXPECT_GE(_button->GetCanvasRect().Min.y, 40.0f - 0.5f) << "the button stays on the canvas";

    Screen(1920, 1080);
    EXPECT_EQ(_fit->WrapColumns(), 7);
    EXPECT_EQ(_row->SizeDelta, (Engine::Vec2 { 1700.0f, 320.0f }));
    // The last card is back at -720 + 6 * 240 = 720, in one row with the others.
    EXPECT_EQ(_cells[6]->AnchoredPosition, (Engine::Vec2 { 720.0f, 0.0f }));
    EXPECT_EQ(_button->AnchoredPosition, (Engine::Vec2 { 0.0f, -360.0f }));
}

} // namespace

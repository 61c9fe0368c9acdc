/*
 * Checks that a ScrollList shows long data with a handful of reused cells, and that dragging, the
 * wheel and ScrollToIndex move it within its ends. The fixture installs a factory that makes a row
 * and a binder that writes the item's number into it, both before a test calls ReplaceData. The
 * counters made and binds tell creating a cell apart from refilling it. With the viewport's top at
 * canvas y 400 and a step of 110, the top of item i lies at 400 - 110 * i + scroll.
 */
#include "engine/ui/ScrollList.h"

#include "UiFixture.h"
#include "engine/ui/Text.h"

#include <map>

namespace {

using Engine::Vec2;
using Engine::UI::ScrollList;

// A vertical list 300 high showing rows 100 high with 10 between them, under a
// canvas at the origin: the viewport spans canvas y 100..400.
class Scrolling : public Testing::UiFixture {
protected:
    Scrolling()
    {
        Engine::GameObject& canvas = MakeCanvas("Canvas");
        Engine::GameObject& viewport = Box(canvas, "List", { 0, 100 }, { 400, 300 });
        list = &viewport.AddComponent<ScrollList>();
        list->ItemSize = { 400, 100 };
        list->Spacing = 10;
        // Runs once per new cell, not per item, so made is both the number of cells created and
        // the number in the row's name.
        list->SetFactory([this](Engine::GameObject& content) -> Engine::GameObject& {
            Engine::GameObject& cell = content.CreateChild("Row" + std::to_string(++made));
            cell.AddComponent<Engine::UI::RectTransform>();
            cell.AddComponent<Engine::UI::Text>();
            auto& button = cell.AddComponent<Engine::UI::Button>();
            cell.AddComponent<Engine::UI::Image>();
            // Reads the text at click time, because a reused cell may have been bound to another
            // item since the handler was added.
            button.OnClick.Add([this, &cell] { clicked.push_back(cell.GetComponent<Engine::UI::Text>()->GetText()); });
            return cell;
        });
        list->SetBinder([this](Engine::GameObject& cell, int index) {
            cell.GetComponent<Engine::UI::Text>()->SetText("item " + std::to_string(index));
            ++binds;
        });
    }

    // Shown item index -> its top edge in canvas y.
    std::map<int, float> Shown() const
    {
        std::map<int, float> shown;
        for (const auto& cell : list->GetCells()) {
            // A negative index marks a cell that holds no item, and such a cell has to be
            // inactive. Finding the text out of step with the index would mean a cell was moved
            // without being bound again.
            if (cell.Index >= 0) {
                EXPECT_TRUE(cell.Object->IsActiveSelf());
                EXPECT_EQ(
                    cell.Object->GetComponent<Engine::UI::Text>()->GetText(), "item " + std::to_string(cell.Index));
                // Canvas y grows upward, so Max.y is the top edge.
                shown[cell.Index] = cell.Object->GetComponent<Engine::UI::RectTransform>()->GetCanvasRect().Max.y;
            } else {
                EXPECT_FALSE(cell.Object->IsActiveSelf());
            }
        }
        return shown;
    }

    ScrollList* list = nullptr;
    int made = 0;
    int binds = 0;
    std::vector<std::string> clicked;
};

TEST_F(Scrolling, KeepsOnlyTheVisibleCellsPlusOne)
{
    // The extra fourth row has its top at 400 - 330 = 70, below the viewport's bottom edge at 100.
    list->ReplaceData(50);
    // 300 / 110 -> 3 rows can show at once, plus one.
    EXPECT_EQ(made, 4);
    EXPECT_EQ(binds, 4);
    EXPECT_EQ(Shown(), (std::map<int, float> { { 0, 400 }, { 1, 290 }, { 2, 180 }, { 3, 70 } }));

    list->ReplaceData(2);
    // The cells are counted after a frame, which leaves the list time to drop the two it no longer
    // needs.
    world.Frames(1);
    EXPECT_EQ(list->GetCells().size(), 2u);
    EXPECT_EQ(Shown(), (std::map<int, float> { { 0, 400 }, { 1, 290 } }));
    list->ReplaceData(0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(list->GetMaxScroll(), 0.0f);
}

TEST_F(Scrolling, ScrollingRebindsOnlyCellsThatShowAnotherItem)
{
    list->ReplaceData(50);
    binds = 0;

    // Item 1 moves to 400 - 110 + 120 = 410. The cell that showed item 0 is free and takes item 4,
    // the single bind counted below.
    list->SetScrollPosition(120); // row 0 has left the top
    EXPECT_EQ(binds, 1);
    EXPECT_EQ(Shown(), (std::map<int, float> { { 1, 410 }, { 2, 300 }, { 3, 190 }, { 4, 80 } }));
    list->SetScrollPosition(125);
    EXPECT_EQ(binds, 1) << "moving within the same rows rebinds nothing";
    list->SetScrollPosition(0);
    EXPECT_EQ(binds, 2);
    EXPECT_EQ(made, 4) << "cells are reused, never made again";
}

TEST_F(Scrolling, ScrollToIndexPutsTheItemAtTheTopOrAsFarAsTheEndAllows)
{
    list->ReplaceData(50);
    list->ScrollToIndex(10);
    EXPECT_EQ(list->GetScrollPosition(), 1100.0f);
    EXPECT_EQ(Shown(), (std::map<int, float> { { 10, 400 }, { 11, 290 }, { 12, 180 }, { 13, 70 } }));

    list->ScrollToIndex(49);
    // 50 steps less the gap after the last row, less the viewport: 5190. Item 49 would need 5390
    // to reach the top, so the scroll stops short.
    const float end = 50 * 110 - 10 - 300;
    EXPECT_EQ(list->GetScrollPosition(), end);
    const auto shown = Shown();
    ASSERT_TRUE(shown.contains(49));
    EXPECT_EQ(shown.at(49), 100.0f + 100.0f) << "the last row ends at the viewport's bottom edge";
    EXPECT_EQ(shown.rbegin()->first, 49);

    list->ReplaceData(5); // shorter data clamps the scroll
    EXPECT_EQ(list->GetScrollPosition(), 5 * 110 - 10 - 300);
    EXPECT_EQ(Shown().rbegin()->first, 4);
}

TEST_F(Scrolling, DraggingScrollsAndDoesNotClickTheRowItStartedOn)
{
    list->ReplaceData(50);
    // Dragging up from 350 to 500 scrolls by 150. The release counts as the end of a drag, so the
    // row under the press gets no click.
    Press({ 200, 350 });
    MoveTo({ 200, 400 });
    MoveTo({ 200, 500 }); // out of the list: the drag goes on
    Release({ 200, 500 });
    EXPECT_EQ(list->GetScrollPosition(), 150.0f);
    EXPECT_TRUE(clicked.empty());

    Tap({ 200, 350 }); // item 1 now spans canvas y 340..440, cut at the viewport's top
    EXPECT_EQ(clicked, (std::vector<std::string> { "item 1" }));

    clicked.clear();
    // Item 4 has its top at 400 - 440 + 150 = 110 and spans y 10..110, so this point is inside the
    // row but outside the viewport. Clipping has to apply to hits as well as to drawing.
    Tap({ 200, 50 }); // item 4 hangs below the viewport here, clipped away
    EXPECT_TRUE(clicked.empty());
}

TEST_F(Scrolling, TheWheelOverTheListScrollsByWholeItemsWithinItsEnds)
{
    list->ReplaceData(50);
    const float end = list->GetMaxScroll();
    struct Turn {
        Vec2 pointer;
        float notches;
        float scroll;
    };
    // Toward the player shows later items; a turn outside the list moves nothing.
    for (const Turn& turn : { Turn { { 200, 350 }, -2.0f, 220.0f }, Turn { { 200, 350 }, 1.0f, 110.0f },
             Turn { { 200, 50 }, -1.0f, 110.0f }, Turn { { 200, 250 }, 5.0f, 0.0f },
             Turn { { 200, 250 }, -100.0f, end } }) {
        MoveTo(turn.pointer);
        Input().Wheel(turn.notches);
        world.Frames(1);
        EXPECT_EQ(list->GetScrollPosition(), turn.scroll) << turn.notches;
    }
}

TEST_F(Scrolling, AHorizontalListRunsLeftToRightAndDragsTheOtherWay)
{
    // Axis, item size and spacing are set before ReplaceData, which works out the number of cells
    // from them.
    list->Axis = Engine::UI::ScrollAxis::Horizontal;
    list->ItemSize = { 150, 300 };
    list->Spacing = 0;
    list->ReplaceData(10); // 400 wide: 3 columns show at once, plus one
    EXPECT_EQ(list->GetCells().size(), 4u);
    list->ScrollToIndex(2);
    std::map<int, float> left;
    for (const auto& cell : list->GetCells()) {
        left[cell.Index] = cell.Object->GetComponent<Engine::UI::RectTransform>()->GetCanvasRect().Min.x;
    }
    // Scrolling to item 2 gives 2 * 150 = 300, so item i starts at 150 * i - 300. The drag of 100
    // to the left then adds up to 400.
    EXPECT_EQ(left, (std::map<int, float> { { 2, 0 }, { 3, 150 }, { 4, 300 }, { 5, 450 } }));

    Press({ 300, 200 });
    MoveTo({ 200, 200 }); // finger to the left shows later columns
    Release({ 200, 200 });
    EXPECT_EQ(list->GetScrollPosition(), 400.0f);
}

} // namespace

/*
 * Enlarges a popup's content on windows narrower than about 16:9, and in portrait can also stack
 * its columns, wrap a row of cells or lengthen a list. Awake measures the children once, in
 * unscaled units about the popup's middle, and picks at most one part that may grow. LateUpdate
 * refits when the canvas size changes: Fit decides on stacking, FitAs picks the factor and column
 * count, and Place writes the result. Place works from the stored measurements, so repeated fits
 * do not add up.
 */
#include "game/ui/popups/PopupContentFit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/ui/popups/PopupRowWrap.h"

#include <algorithm>
#include <cmath>

namespace UI {

namespace {

constexpr float ReferenceAspect = 1920.0f / 1080.0f;
// A row wraps to fewer columns only where that grows its cells by more than this: a
// few per cent of size is not worth another row.
constexpr float WrapGain = 1.05f;

// With both anchors on one point, SizeDelta is the box's size and AnchoredPosition its offset from
// the popup's middle, which the measuring in Awake relies on.
bool IsMiddleAnchored(const Engine::UI::RectTransform& rect)
{
    return rect.AnchorMin == Engine::Vec2 { 0.5f, 0.5f } && rect.AnchorMax == Engine::Vec2 { 0.5f, 0.5f };
}

// Only the vertical anchors matter here: a child held to its parent's middle line does not move
// when the parent grows, so Lengthen and Wrap have to move it themselves.
bool IsOnMiddleLine(const Engine::UI::RectTransform& rect)
{
    return rect.AnchorMin.y == 0.5f && rect.AnchorMax.y == 0.5f;
}

// `edge` is 1 for the top and 0 for the bottom; the bar must also stretch across the full width.
bool IsEdgeBar(const Engine::UI::RectTransform& rect, float edge)
{
    return rect.AnchorMin.y == edge && rect.AnchorMax.y == edge && rect.AnchorMin.x == 0.0f && rect.AnchorMax.x == 1.0f;
}

} // namespace

// Returns the largest zoom at which the content still clears the sides and the bars, held between
// 1 and MaxFactor. Content that is already too big therefore stays at 1 and is not shrunk.
float PopupContentFit::FactorFor(
    Engine::Vec2 canvas, float halfWidth, float top, float bottom, float topBand, float bottomBand)
{
    // The 2% slack puts the limit near 1.74: 1920x1080 (1.78) keeps factor 1, while 1920x1200
    // (1.6) may grow. An empty canvas or content without width also gives 1, which avoids dividing
    // by zero.
    if (canvas.x <= 0.0f || canvas.y <= 0.0f || canvas.x / canvas.y >= ReferenceAspect * 0.98f || halfWidth <= 0.0f) {
        return 1.0f;
    }
    float factor = (canvas.x * 0.5f - Margin) / halfWidth;
    // An extent of zero or less sets no limit at that end, so it is skipped rather than divided
    // by.
    if (top > 0.0f) {
        factor = std::min(factor, (canvas.y * 0.5f - topBand - Margin) / top);
    }
    if (bottom > 0.0f) {
        factor = std::min(factor, (canvas.y * 0.5f - bottomBand - Margin) / bottom);
    }
    return std::clamp(factor, 1.0f, MaxFactor);
}

void PopupContentFit::Awake()
{
    Engine::GameObject& self = GetGameObject();
    for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
        auto* rect = self.GetChild(i).GetComponent<Engine::UI::RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        const Engine::Vec2 scale = rect->GetTransform().GetLocalScale();
        if (IsEdgeBar(*rect, 1.0f)) {
            // The band reaches from the window's edge to the bar's far side, and the deepest bar
            // counts. Bars only reserve space; they are not stored as parts, so Place leaves them
            // alone.
            _topBand = std::max(_topBand, std::abs(rect->AnchoredPosition.y) + rect->SizeDelta.y * std::abs(scale.y));
            continue;
        }
        if (IsEdgeBar(*rect, 0.0f)) {
            _bottomBand
                = std::max(_bottomBand, std::abs(rect->AnchoredPosition.y) + rect->SizeDelta.y * std::abs(scale.y));
            continue;
        }
        if (!IsMiddleAnchored(*rect)) {
            continue;
        }
        // The box about the popup's middle, through the child's own scale and pivot.
        const float width = rect->SizeDelta.x * std::abs(scale.x);
        const float height = rect->SizeDelta.y * std::abs(scale.y);
        const float left = rect->AnchoredPosition.x - rect->Pivot.x * width;
        const float lower = rect->AnchoredPosition.y - rect->Pivot.y * height;
        // The zoom is about the middle, so the farther side decides: a box 400 wide with a centred
        // pivot at x = 100 spans -100 to 300 and gives a half width of 300.
        _halfWidth = std::max({ _halfWidth, std::abs(left), std::abs(left + width) });
        _top = std::max(_top, lower + height);
        _bottom = std::max(_bottom, -lower);
        Part part { rect, rect->AnchoredPosition, scale, rect->SizeDelta, left, left + width, lower, lower + height, 0,
            {}, false };
        Engine::GameObject& child = rect->GetGameObject();
        for (std::size_t j = 0; j < child.GetChildCount(); ++j) {
            auto* inner = child.GetChild(j).GetComponent<Engine::UI::RectTransform>();
            if (inner != nullptr && IsOnMiddleLine(*inner)) {
                part.Inners.push_back({ inner, inner->AnchoredPosition });
            }
        }
        _middle.push_back(std::move(part));
    }
    // Needs the complete _middle list. The grower is kept as an index into that list, so the list
    // must not be reordered afterwards.
    FindColumns();
    FindGrower();
}

// Picks the part that takes up extra height. The first wrappable row wins, even over a list found
// earlier; without one, the tallest vertical scroll list is taken. If neither exists, _grower is
// left as it was and nothing lengthens.
void PopupContentFit::FindGrower()
{
    float tallest = 0.0f;
    for (std::size_t i = 0; i < _middle.size(); ++i) {
        const Part& part = _middle[i];
        const Engine::GameObject& object = part.Rect->GetGameObject();
        if (const auto* wrap = object.GetComponent<PopupRowWrap>(); wrap != nullptr && !_wrap) {
            FindWrap(part, std::max(1, wrap->MinColumns));
            if (_wrap) {
                _grower = static_cast<int>(i);
            }
        }
        const auto* list = object.GetComponent<Engine::UI::ScrollList>();
        if (!_wrap && list != nullptr && list->Axis == Engine::UI::ScrollAxis::Vertical
            && part.Upper - part.Lower > tallest) {
            tallest = part.Upper - part.Lower;
            _grower = static_cast<int>(i);
        }
    }
}

void PopupContentFit::FindWrap(const Part& part, int minColumns)
{
    Row row;
    row.Cells = part.Inners;
    // A single cell cannot wrap, and the pitch below divides by the count minus one. _wrap stays
    // empty, so a later row or list may still be chosen.
    if (row.Cells.size() < 2) {
        return;
    }
    std::sort(
        row.Cells.begin(), row.Cells.end(), [](const Inner& a, const Inner& b) { return a.Position.x < b.Position.x; });
    const Engine::UI::RectTransform& first = *row.Cells.front().Rect.Get();
    const Engine::Vec2 scale = first.GetTransform().GetLocalScale();
    row.CellWidth = first.SizeDelta.x * std::abs(scale.x);
    row.CellHeight = first.SizeDelta.y * std::abs(scale.y);
    // The mean spacing between neighbours: cells at -300, -100, 100 and 300 give 600 / 3 = 200,
    // with their middle at 0. The cell size comes from the leftmost cell alone, so the cells are
    // taken to be alike.
    row.Pitch = (row.Cells.back().Position.x - row.Cells.front().Position.x) / static_cast<float>(row.Count() - 1);
    row.Middle = { (row.Cells.back().Position.x + row.Cells.front().Position.x) * 0.5f, 0.0f };
    for (const Inner& cell : row.Cells) {
        row.Middle.y += cell.Position.y / static_cast<float>(row.Count());
    }
    row.MinColumns = std::min(minColumns, row.Count());
    _wrap = std::move(row);
}

// Groups the parts into columns by sweeping from left to right, so a part need only be compared
// with the last column. It joins when it overlaps that column by more than ColumnOverlap. An index
// list is sorted instead of _middle, whose order stays as it was.
void PopupContentFit::FindColumns()
{
    std::vector<std::size_t> order(_middle.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(
        order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return _middle[a].Left < _middle[b].Left; });
    for (std::size_t i : order) {
        Part& part = _middle[i];
        // Panels whose frames only touch (an overlap of a frame's edge) stand apart.
        if (_columns.empty() || part.Left >= _columns.back().Right - ColumnOverlap) {
            _columns.push_back({ part.Left, part.Right, part.Lower, part.Upper });
        } else {
            Column& column = _columns.back();
            // Left needs no update, because the sweep visits parts in order of their left edge.
            column.Right = std::max(column.Right, part.Right);
            column.Lower = std::min(column.Lower, part.Lower);
            column.Upper = std::max(column.Upper, part.Upper);
        }
        part.Column = static_cast<int>(_columns.size()) - 1;
    }
}

void PopupContentFit::LateUpdate()
{
    auto* own = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    if (own == nullptr) {
        return;
    }
    const Engine::Vec2 canvas = own->GetSize();
    if (canvas != _fittedFor) {
        Fit(canvas);
    }
}

// Chooses between stacked and side-by-side columns. Stacking needs a portrait canvas, at least two
// columns, and room for the whole stack at factor 1.
void PopupContentFit::Fit(Engine::Vec2 canvas)
{
    _fittedFor = canvas;
    const bool stacked = _columns.size() > 1 && canvas.y > canvas.x;
    // Where each column moves when stacked: its middle onto the popup's middle line,
    // one below the other, the whole stack centred.
    std::vector<Engine::Vec2> shift(_columns.size());
    if (!stacked) {
        return FitAs(canvas, false, shift, _top, _bottom);
    }
    float height = ColumnGap * static_cast<float>(_columns.size() - 1);
    for (const Column& column : _columns) {
        height += column.Upper - column.Lower;
    }
    // Works down from the top, leftmost column first. Heights of 400 and 300 with a gap g start at
    // 350 + g/2; the second column then starts at -50 - g/2 and ends at -350 - g/2, which centres
    // the stack.
    float upper = height * 0.5f;
    for (std::size_t c = 0; c < _columns.size(); ++c) {
        const Column& column = _columns[c];
        shift[c] = { -(column.Left + column.Right) * 0.5f, upper - column.Upper };
        upper -= column.Upper - column.Lower + ColumnGap;
    }
    if (height > canvas.y - _topBand - _bottomBand - 2.0f * Margin) {
        // Too tall to stack on this window: the columns stay side by side.
        return FitAs(canvas, false, shift, _top, _bottom);
    }
    FitAs(canvas, true, shift, height * 0.5f, height * 0.5f);
}

// When stacked, every column sits on the middle line, so the widest one sets the half width
// instead of the whole spread.
void PopupContentFit::FitAs(
    Engine::Vec2 canvas, bool stacked, const std::vector<Engine::Vec2>& shift, float top, float bottom)
{
    float halfWidth = _halfWidth;
    if (stacked) {
        halfWidth = 0.0f;
        for (const Column& column : _columns) {
            halfWidth = std::max(halfWidth, (column.Right - column.Left) * 0.5f);
        }
    }
    float factor = FactorFor(canvas, halfWidth, top, bottom, _topBand, _bottomBand);
    // Without a wrapping row, the height left after zooming goes to the list; the column count of
    // 0 is then unused.
    if (!_wrap) {
        return Place(stacked, shift, factor, SpareHeight(canvas, top, bottom, factor), 0);
    }
    const int count = _wrap->Count();
    int columns = count;
    if (!stacked && canvas.y > canvas.x) {
        // From one long row to the fewest columns allowed, each wrap earning its rows.
        for (int c = count - 1; c >= _wrap->MinColumns; --c) {
            const Bounds bounds = WrappedBounds(c);
            const float grown = FactorFor(canvas, bounds.HalfWidth, bounds.Top, bounds.Bottom, _topBand, _bottomBand);
            // Each candidate is measured against the best so far, not against the single row. From
            // a factor of 1.0, 1.04 is refused and 1.2 accepted, after which fewer columns must
            // exceed 1.26.
            if (grown > factor * WrapGain) {
                factor = grown;
                columns = c;
            }
        }
    }
    const Part& row = _middle[static_cast<std::size_t>(_grower)];
    Place(stacked, shift, factor, _wrap->ExtraHeightFor(columns) * std::abs(row.Scale.y), columns);
}

// Predicts the content's extents for a column count without moving anything, so FitAs can compare
// candidates. It must mirror what Place does to the parts. Shifts are zero because wrapping is
// tried only when the columns are not stacked.
PopupContentFit::Bounds PopupContentFit::WrappedBounds(int columns) const
{
    const Part& row = _middle[static_cast<std::size_t>(_grower)];
    const float extra = _wrap->ExtraHeightFor(columns) * std::abs(row.Scale.y);
    const float narrower = (_wrap->WidthFor(_wrap->Count()) - _wrap->WidthFor(columns)) * std::abs(row.Scale.x);
    Bounds bounds;
    for (const Part& part : _middle) {
        float left = part.Left;
        float right = part.Right;
        float lower = part.Lower;
        float upper = part.Upper;
        switch (FollowOf(part, {}, {})) {
        case Follow::Up:
            lower += extra * 0.5f;
            upper += extra * 0.5f;
            break;
        case Follow::Down:
            lower -= extra * 0.5f;
            upper -= extra * 0.5f;
            break;
        case Follow::Grow:
            lower -= extra * 0.5f;
            upper += extra * 0.5f;
            // Only the row itself narrows. A panel behind it keeps its width and may still be what
            // limits the factor.
            if (&part == &row) {
                left += narrower * 0.5f;
                right -= narrower * 0.5f;
            }
            break;
        case Follow::Stay:
            break;
        }
        bounds.HalfWidth = std::max({ bounds.HalfWidth, std::abs(left), std::abs(right) });
        bounds.Top = std::max(bounds.Top, upper);
        bounds.Bottom = std::max(bounds.Bottom, -lower);
    }
    return bounds;
}

float PopupContentFit::SpareHeight(Engine::Vec2 canvas, float top, float bottom, float factor) const
{
    if (_grower < 0 || canvas.y <= canvas.x) {
        return 0.0f;
    }
    // The list grows about its middle, so the content gains half of it at either end;
    // the tighter end bounds it.
    const float above = (canvas.y * 0.5f - _topBand - Margin) / factor - top;
    const float below = (canvas.y * 0.5f - _bottomBand - Margin) / factor - bottom;
    return std::max(0.0f, 2.0f * std::min(above, below));
}

// Decides how a part reacts when the grower lengthens; _grower must be valid. With a grower from
// -200 to 200, a title at 250 to 300 goes up and buttons at -300 to -250 go down. A part crossing
// the middle line grows if it spans the grower's width, give or take one unit, as a backing panel
// does; otherwise it stays.
PopupContentFit::Follow PopupContentFit::FollowOf(const Part& part, Engine::Vec2 by, Engine::Vec2 growerBy) const
{
    const Part& grower = _middle[static_cast<std::size_t>(_grower)];
    if (&part == &grower) {
        return Follow::Grow;
    }
    // Every box as it stands once shifted, against the growing part's middle line.
    const float middle = (grower.Lower + grower.Upper) * 0.5f + growerBy.y;
    if (part.Lower + by.y >= middle) {
        return Follow::Up;
    }
    if (part.Upper + by.y <= middle) {
        return Follow::Down;
    }
    const bool behind
        = part.Left + by.x <= grower.Left + growerBy.x + 1.0f && part.Right + by.x >= grower.Right + growerBy.x - 1.0f;
    return behind ? Follow::Grow : Follow::Stay;
}

void PopupContentFit::Restore(const Part& part)
{
    part.Rect->SizeDelta = part.Size;
    for (const Inner& inner : part.Inners) {
        if (Engine::UI::RectTransform* child = inner.Rect.Get()) {
            child->AnchoredPosition = inner.Position;
        }
    }
}

void PopupContentFit::Lengthen(const Part& part, float lengthening)
{
    // SizeDelta is in the part's own units, before its scale: lengthening by 100 at scale 0.5 adds
    // 200. Inner children above the middle then move up 100, those below move down 100, and one
    // exactly on it stays.
    const float own = lengthening / std::abs(part.Scale.y);
    part.Rect->SizeDelta.y = part.Size.y + own;
    for (const Inner& inner : part.Inners) {
        if (Engine::UI::RectTransform* child = inner.Rect.Get()) {
            const float side = inner.Position.y > 0.0f ? 1.0f : (inner.Position.y < 0.0f ? -1.0f : 0.0f);
            child->AnchoredPosition.y = inner.Position.y + side * own * 0.5f;
        }
    }
}

void PopupContentFit::Wrap(const Part& part, int columns) const
{
    const Row& row = *_wrap;
    const int rows = row.RowsFor(columns);
    // Changing the size by the difference between the two layouts keeps the padding the row had
    // around its cells.
    part.Rect->SizeDelta = { part.Size.x - row.WidthFor(row.Count()) + row.WidthFor(columns),
        part.Size.y + row.ExtraHeightFor(columns) };
    // Rows get the same gap as columns: cells of 180x240 at a pitch of 200 leave 20 between them,
    // so the rows are 260 apart.
    const float rowPitch = row.CellHeight + row.Pitch - row.CellWidth;
    for (int i = 0; i < row.Count(); ++i) {
        Engine::UI::RectTransform* cell = row.Cells[static_cast<std::size_t>(i)].Rect.Get();
        if (cell == nullptr) {
            continue;
        }
        // Rows fill left to right, top first; a short last row is centred.
        const int r = i / columns;
        const int inRow = std::min(columns, row.Count() - r * columns);
        // For five cells in three columns, the last row holds two, at -0.5 and 0.5 pitches from
        // the middle.
        const float across = static_cast<float>(i % columns) - static_cast<float>(inRow - 1) * 0.5f;
        const float down = static_cast<float>(rows - 1) * 0.5f - static_cast<float>(r);
        cell->AnchoredPosition = { row.Middle.x + across * row.Pitch, row.Middle.y + down * rowPitch };
    }
}

void PopupContentFit::Place(
    bool stacked, const std::vector<Engine::Vec2>& shift, float factor, float lengthening, int columns)
{
    // The shifts need no comparison: they come from columns measured once in Awake, and matter
    // only when stacked.
    if (factor == _factor && stacked == _stacked && lengthening == _lengthening && columns == _columnsShown) {
        return;
    }
    _factor = factor;
    _stacked = stacked;
    _lengthening = lengthening;
    _columnsShown = columns;
    auto shiftOf
        = [&](const Part& part) { return stacked ? shift[static_cast<std::size_t>(part.Column)] : Engine::Vec2 {}; };
    const Part* grower = _grower >= 0 ? &_middle[static_cast<std::size_t>(_grower)] : nullptr;
    const Engine::Vec2 growerBy = grower != nullptr ? shiftOf(*grower) : Engine::Vec2 {};
    const bool wrapped = _wrap && columns < _wrap->Count();
    for (Part& part : _middle) {
        Engine::UI::RectTransform* rect = part.Rect.Get();
        if (rect == nullptr) {
            continue;
        }
        const Engine::Vec2 by = shiftOf(part);
        Engine::Vec2 moved = part.Position + by;
        if (part.Lengthened) {
            // Only what this fit changed is put back: the rest keeps what its views set.
            Restore(part);
            part.Lengthened = false;
        }
        if (grower != nullptr && (lengthening > 0.0f || wrapped)) {
            switch (FollowOf(part, by, growerBy)) {
            case Follow::Up:
                moved.y += lengthening * 0.5f;
                break;
            case Follow::Down:
                moved.y -= lengthening * 0.5f;
                break;
            case Follow::Grow:
                if (&part == grower && wrapped) {
                    Wrap(part, columns);
                    // The row narrows about its middle whatever its pivot.
                    moved.x += (rect->Pivot.x - 0.5f) * (rect->SizeDelta.x - part.Size.x) * std::abs(part.Scale.x);
                } else {
                    Lengthen(part, lengthening);
                }
                part.Lengthened = true;
                // Keeps the box's middle where it was whatever its pivot.
                moved.y += (rect->Pivot.y - 0.5f) * lengthening;
                break;
            case Follow::Stay:
                break;
            }
        }
        // Position and scale take the same factor, so the content zooms as one about the popup's
        // middle: at 1.2, a part at y = 300 moves to 360.
        rect->AnchoredPosition = moved * factor;
        rect->GetTransform().SetLocalScale(part.Scale * factor);
    }
    if (grower != nullptr && !_wrap) {
        if (auto* scroll = grower->Rect->GetGameObject().GetComponent<Engine::UI::ScrollList>()) {
            // Its window changed: as many cells as now show, the scroll kept where it fits.
            scroll->SetScrollPosition(scroll->GetScrollPosition());
        }
    }
}

} // namespace UI

/*
 * Shows a long list through a small pool of reused cells. ReplaceData sets the item count, and
 * dragging, the wheel and ScrollToIndex all go through SetScrollPosition; both paths clamp the
 * scroll and end in Refresh, which sizes the pool, places the cells and calls the binder. Awake
 * must run first, because cells are made under the content object it sets up.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void ScrollList::Awake()
{
    GameObject* content = GetGameObject().Find("Content");
    if (!content) {
        content = &GetGameObject().CreateChild("Content");
    }
    content->GetOrAddComponent<RectTransform>().StretchToParent();
    _content = content;
    GetGameObject().GetOrAddComponent<RectMask>();
}

GameObject& ScrollList::GetContent() const
{
    GameObject* content = _content.Get();
    if (!content) {
        Fatal("scroll list '{}' has no content: it was never woken", GetGameObject().GetName());
    }
    return *content;
}

// Distance from the start of one item to the start of the next along the scroll axis.
float ScrollList::Stride() const
{
    return (Axis == ScrollAxis::Vertical ? ItemSize.y : ItemSize.x) + Spacing;
}

float ScrollList::ViewportLength() const
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        return 0.0f;
    }
    return Axis == ScrollAxis::Vertical ? rect->GetRect().Height() : rect->GetRect().Width();
}

int ScrollList::WantedCellCount() const
{
    // One more than fit, so a partly scrolled view has both edge items.
    const int fit = static_cast<int>(std::ceil(ViewportLength() / Stride())) + 1;
    return std::min(_count, fit);
}

float ScrollList::GetMaxScroll() const
{
    if (_count == 0) {
        return 0.0f;
    }
    // Spacing lies only between items, so the last one is taken off: 10 items at stride 30 with
    // spacing 5 are 295 long.
    const float length = static_cast<float>(_count) * Stride() - Spacing;
    return std::max(0.0f, length - ViewportLength());
}

void ScrollList::ReplaceData(int count)
{
    // Checked before anything else because the cell count and first index divide by the stride.
    if (Stride() <= 0.0f) {
        Fatal("scroll list '{}': item size plus spacing must be above 0 along the scroll axis",
            GetGameObject().GetName());
    }
    _count = std::max(0, count);
    _scroll = std::clamp(_scroll, 0.0f, GetMaxScroll());
    Refresh(true);
}

void ScrollList::ScrollToIndex(int index)
{
    SetScrollPosition(static_cast<float>(std::max(0, index)) * Stride());
}

void ScrollList::SetScrollPosition(float position)
{
    _scroll = std::clamp(position, 0.0f, GetMaxScroll());
    Refresh(false);
}

GameObject* ScrollList::GetCellFor(int index) const
{
    for (const Cell& cell : _cells) {
        // Parked cells hold index -1, so the index >= 0 test keeps a request for -1 from matching
        // one.
        if (cell.Index == index && index >= 0) {
            return cell.Object.Get();
        }
    }
    return nullptr;
}

GameObject& ScrollList::MakeCell()
{
    GameObject& content = GetContent();
    // A factory takes precedence over the template.
    if (_factory) {
        return _factory(content);
    }
    if (CellTemplate.empty()) {
        Fatal("scroll list '{}' has neither a cell template nor a cell factory", GetGameObject().GetName());
    }
    return GetWorld().Instantiate(CellTemplate, &content);
}

void ScrollList::Refresh(bool rebindAll)
{
    // Cells destroyed from outside leave the pool first, so the loops below replace them and the
    // later dereference finds an object.
    std::erase_if(_cells, [](const Cell& cell) { return !cell.Object; });
    const int wanted = WantedCellCount();
    while (static_cast<int>(_cells.size()) > wanted) {
        if (GameObject* cell = _cells.back().Object.Get()) {
            cell->SetActive(false);
            GetWorld().Destroy(*cell);
        }
        _cells.pop_back();
    }
    while (static_cast<int>(_cells.size()) < wanted) {
        GameObject& made = MakeCell();
        if (!made.GetComponent<RectTransform>()) {
            made.AddComponent<RectTransform>();
        }
        // Index -1 matches no item, so the first placement counts as a change and binds the cell.
        _cells.push_back({ &made, -1 });
    }
    if (_cells.empty()) {
        return;
    }

    // Item i always lives in cell i mod n, so scrolling by one item rebinds one cell.
    const int n = static_cast<int>(_cells.size());
    const float stride = Stride();
    const int first = std::max(0, static_cast<int>(std::floor(_scroll / stride)));
    for (int j = 0; j < n; ++j) {
        // With first = 7 and n = 5, cells 0 to 4 get items 10, 11, 7, 8 and 9. Adding n keeps the
        // left side of the modulo from going negative.
        const int index = first + ((j - first % n) + n) % n;
        Cell& cell = _cells[static_cast<std::size_t>(j)];
        GameObject& object = *cell.Object.Get();
        if (index >= _count) {
            cell.Index = -1;
            object.SetActive(false);
            continue;
        }
        RectTransform& rect = *object.GetComponent<RectTransform>();
        rect.AnchorMin = { 0.0f, 1.0f };
        rect.AnchorMax = { 0.0f, 1.0f };
        rect.Pivot = { 0.0f, 1.0f };
        rect.SizeDelta = ItemSize;
        // At scroll 70 and stride 30 the first item is 2 and its offset is -10, so it starts just
        // before the viewport's edge.
        const float offset = static_cast<float>(index) * stride - _scroll;
        rect.AnchoredPosition = Axis == ScrollAxis::Vertical ? Vec2 { 0.0f, -offset } : Vec2 { offset, 0.0f };
        object.SetActive(true);
        const bool changed = cell.Index != index;
        // Stored before the binder runs, so GetCellFor already finds this cell from inside it.
        cell.Index = index;
        if ((changed || rebindAll) && _binder) {
            _binder(object, index);
        }
    }
}

void ScrollList::OnDrag(const PointerEventData& event)
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    // Subtracting two converted points cancels the position and leaves the movement in the list's
    // own units, with the scales above it undone.
    const Vec2 delta = rect->CanvasToLocal(event.Canvas) - rect->CanvasToLocal(event.Canvas - event.CanvasDelta);
    // Content follows the finger: dragging up shows later rows, dragging left later
    // columns.
    SetScrollPosition(_scroll + (Axis == ScrollAxis::Vertical ? delta.y : -delta.x));
}

void ScrollList::OnScroll(const PointerEventData&, float notches)
{
    // One notch moves one item; a positive notch goes back towards the start.
    SetScrollPosition(_scroll - notches * Stride());
}

} // namespace Engine::UI

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

enum class ScrollAxis { Horizontal, Vertical };

// A list of many items shown through a few recycled cells. The list's own box is the
// viewport (it clips); cells are made under its child "Content", laid out from the
// top (vertical) or the left (horizontal), ItemSize each with Spacing between them.
// Only the cells that can be seen at once, plus one, exist; scrolling moves them and
// rebinds a cell whenever it comes to show another item.
class ScrollList : public Component, public IDragHandler, public IScrollHandler {
public:
    using Factory = std::function<GameObject&(GameObject& content)>;
    using Binder = std::function<void(GameObject& cell, int index)>;

    ScrollAxis Axis = ScrollAxis::Vertical;
    Vec2 ItemSize { 100.0f, 100.0f };
    float Spacing = 0.0f;
    // The template each cell is made from, unless a factory is set.
    std::string CellTemplate;

    void Awake() override;

    void SetFactory(Factory factory) { _factory = std::move(factory); }
    void SetBinder(Binder binder) { _binder = std::move(binder); }

    // Shows `count` items: makes or drops cells as needed and rebinds every shown cell.
    // The scroll position is kept where it still fits.
    void ReplaceData(int count);
    int GetItemCount() const { return _count; }

    // Scrolls so item `index` sits at the start of the viewport (or as close as the end
    // of the list allows).
    void ScrollToIndex(int index);
    // Distance scrolled from the start, canvas units, 0..GetMaxScroll().
    float GetScrollPosition() const { return _scroll; }
    void SetScrollPosition(float position);
    float GetMaxScroll() const;

    // The cells that exist, each with the item it shows (-1 when it shows none).
    struct Cell {
        Ref<GameObject> Object;
        int Index = -1;
    };
    const std::vector<Cell>& GetCells() const { return _cells; }
    // The cell showing item `index`; null when that item is not shown.
    GameObject* GetCellFor(int index) const;
    GameObject& GetContent() const;

    void OnBeginDrag(const PointerEventData&) override { }
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { }
    // One notch of the wheel moves the list by one item, away from the player showing
    // earlier items.
    void OnScroll(const PointerEventData& event, float notches) override;

private:
    float Stride() const;
    float ViewportLength() const;
    int WantedCellCount() const;
    GameObject& MakeCell();
    void Refresh(bool rebindAll);

    Factory _factory;
    Binder _binder;
    Ref<GameObject> _content;
    std::vector<Cell> _cells;
    int _count = 0;
    float _scroll = 0.0f;
};

} // namespace Engine::UI

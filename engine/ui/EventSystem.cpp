/*
 * Flattens the registered canvases into a sorted list of graphics and routes pointer input through
 * that same list. CollectDrawItems walks the shown root canvases, Raycast reads the result from
 * the top down, and OnInput searches for handlers from the hit graphic upwards. The press state is
 * set on a press, carried between frames and cleared on release. The list is rebuilt for each
 * raycast, so a hit test sees the hierarchy as it is at that moment.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// Canvas y points up and screen y down, so the canvas Min corner lands at the larger screen y.
// Taking min and max again restores the Min <= Max order that Rect::Contains needs.
Rect ToScreen(const Canvas& root, const Rect& canvasRect)
{
    const Vec2 a = root.CanvasToScreen(canvasRect.Min);
    const Vec2 b = root.CanvasToScreen(canvasRect.Max);
    return { { std::min(a.x, b.x), std::min(a.y, b.y) }, { std::max(a.x, b.x), std::max(a.y, b.y) } };
}

// Spans 0..10 and 20..30 first give Min 20 and Max 10; the last step raises Max to 20.
Rect Intersect(const Rect& a, const Rect& b)
{
    Rect r { { std::max(a.Min.x, b.Min.x), std::max(a.Min.y, b.Min.y) },
        { std::min(a.Max.x, b.Max.x), std::min(a.Max.y, b.Max.y) } };
    // An empty overlap keeps Min <= Max so Contains stays false everywhere but an edge.
    r.Max = { std::max(r.Max.x, r.Min.x), std::max(r.Max.y, r.Min.y) };
    return r;
}

// Visits depth first, a parent before its children, which gives back-to-front order within one
// sorting order. The order and clip are passed by value, so a node's changes reach its subtree but
// not its siblings.
struct Walk {
    const Canvas& root;
    std::vector<DrawItem>& items;

    void Visit(GameObject& node, int sortingOrder, std::optional<Rect> clip)
    {
        if (!node.IsActiveInHierarchy()) {
            return;
        }
        for (const Canvas* canvas : node.GetComponents<Canvas>()) {
            if (!canvas->IsEnabled()) {
                return;
            }
            // The root's order already came in as the argument, so only a nested canvas can
            // replace it here.
            if (canvas != &root && canvas->OverrideSorting) {
                sortingOrder = canvas->SortingOrder;
            }
        }
        const RectTransform* rect = node.GetComponent<RectTransform>();
        // Done before the node's own graphics are added, so a mask clips those as well as its
        // children. Nested masks narrow the clip to their overlap.
        if (rect && node.GetComponent<RectMask>() && node.GetComponent<RectMask>()->IsEnabled()) {
            const Rect box = ToScreen(root, rect->GetCanvasRect());
            clip = clip ? Intersect(*clip, box) : box;
        }
        if (rect) {
            for (Graphic* graphic : node.GetComponents<Graphic>()) {
                if (!graphic->IsEnabled()) {
                    continue;
                }
                const CanvasGroup::Effect group = CanvasGroup::Combined(node);
                items.push_back({ graphic, ToScreen(root, rect->GetCanvasRect()), clip, group.Alpha,
                    group.BlocksRaycasts, sortingOrder });
            }
        }
        for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
            Visit(node.GetChild(i), sortingOrder, clip);
        }
    }
};

} // namespace

void EventSystem::Register(Canvas& canvas)
{
    if (std::none_of(_canvases.begin(), _canvases.end(), [&](const Ref<Canvas>& c) { return c == &canvas; })) {
        _canvases.emplace_back(&canvas);
    }
}

void EventSystem::Unregister(Canvas& canvas)
{
    // References whose canvas is already gone are dropped in the same pass.
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c == &canvas; });
}

std::vector<DrawItem> EventSystem::CollectDrawItems() const
{
    std::vector<DrawItem> items;
    for (const Ref<Canvas>& ref : _canvases) {
        const Canvas* canvas = ref.Get();
        // Nested canvases are skipped because the walk from their root reaches them; starting from
        // them too would list their graphics twice.
        if (!canvas || !canvas->IsRootCanvas() || !canvas->IsShown()) {
            continue;
        }
        Walk { *canvas, items }.Visit(canvas->GetGameObject(), canvas->SortingOrder, std::nullopt);
    }
    // Stable: within one sorting order, hierarchy order stands (later on top).
    std::stable_sort(items.begin(), items.end(),
        [](const DrawItem& a, const DrawItem& b) { return a.SortingOrder < b.SortingOrder; });
    return items;
}

Graphic* EventSystem::Raycast(Vec2 screen) const
{
    const std::vector<DrawItem> items = CollectDrawItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // A graphic that takes no raycasts lets the search go on to whatever is drawn beneath it.
        if (!it->Graphic->RaycastTarget || !it->BlocksRaycasts) {
            continue;
        }
        if (it->ScreenRect.Contains(screen) && (!it->ScreenClip || it->ScreenClip->Contains(screen))) {
            return it->Graphic;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const
{
    return Raycast(GetWorld().GetInput().GetPointer()) != nullptr;
}

namespace {

// The component while it still exists and is active and enabled, otherwise null. Checked again
// before later events, since a handler can vanish between frames.
Component* Live(const Ref<Component>& ref)
{
    Component* component = ref.Get();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Climbs from the hit object and returns the first live component that implements Handler, so the
// nearest one wins.
template <typename Handler> Component* FindHandler(GameObject* from)
{
    for (GameObject* node = from; node; node = node->GetParent()) {
        for (Component* component : node->GetComponents<Component>()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) {
                return component;
            }
        }
    }
    return nullptr;
}

} // namespace

// Without a handler that has a RectTransform under a canvas, the canvas fields keep their
// defaults. CanvasDelta is measured from _lastScreen, so OnInput must update that only after its
// events are sent.
PointerEventData EventSystem::MakeEvent(Vec2 screen, const Component* handler) const
{
    PointerEventData event;
    event.Screen = screen;
    event.PressScreen = _pressScreen;
    const RectTransform* rect = handler ? handler->GetComponent<RectTransform>() : nullptr;
    if (const Canvas* root = rect ? rect->GetRootCanvas() : nullptr) {
        event.Canvas = root->ScreenToCanvas(screen);
        event.PressCanvas = root->ScreenToCanvas(_pressScreen);
        event.CanvasDelta = event.Canvas - root->ScreenToCanvas(_lastScreen);
    }
    return event;
}

// A handler hidden or destroyed in the middle of a press hears nothing more of it.
void EventSystem::OnInput()
{
    const Input& input = GetWorld().GetInput();
    if (input.GetKeyDown(Key::Back)) {
        BackPressed.Raise();
    }

    const Vec2 pointer = input.GetPointer();
    if (input.GetWheel() != 0.0f) {
        Graphic* hit = Raycast(pointer);
        if (Component* scrolled = FindHandler<IScrollHandler>(hit ? &hit->GetGameObject() : nullptr)) {
            dynamic_cast<IScrollHandler&>(*scrolled).OnScroll(MakeEvent(pointer, scrolled), input.GetWheel());
        }
    }
    if (input.WasPointerPressed()) {
        _pressScreen = pointer;
        _lastScreen = pointer;
        _dragging = false;
        Graphic* hit = Raycast(pointer);
        GameObject* node = hit ? &hit->GetGameObject() : nullptr;
        // Press and drag handlers are looked up separately: a button inside a draggable list gets
        // the press while the list becomes the drag candidate.
        _pressed = FindHandler<IPointerHandler>(node);
        _dragCandidate = FindHandler<IDragHandler>(node);
        _dragged = nullptr;
        if (Component* pressed = _pressed.Get()) {
            dynamic_cast<IPointerHandler&>(*pressed).OnPointerDown(MakeEvent(pointer, pressed));
        }
    }

    // The release frame counts too, so a move that first reaches the threshold on that frame still
    // becomes a drag and not a click.
    if (input.IsPointerHeld() || input.WasPointerReleased()) {
        if (!_dragging && Live(_dragCandidate) && Vec2::Distance(pointer, _pressScreen) >= DragThreshold) {
            _dragging = true;
            _dragged = _dragCandidate;
            Component* dragged = _dragged.Get();
            dynamic_cast<IDragHandler&>(*dragged).OnBeginDrag(MakeEvent(pointer, dragged));
            // A drag taken by another handler ends the press without a click.
            if (Component* pressed = Live(_pressed); pressed && pressed != dragged) {
                dynamic_cast<IPointerHandler&>(*pressed).OnPointerUp(MakeEvent(pointer, pressed), false);
                _pressed = nullptr;
            }
        }
        // A still pointer sends no drag event. On the frame a drag begins, this can follow
        // OnBeginDrag directly.
        if (Component* dragged = _dragging ? Live(_dragged) : nullptr; dragged && pointer != _lastScreen) {
            dynamic_cast<IDragHandler&>(*dragged).OnDrag(MakeEvent(pointer, dragged));
        }
    }

    if (input.WasPointerReleased()) {
        if (Component* pressed = Live(_pressed)) {
            Graphic* hit = Raycast(pointer);
            // The handler is searched for again from the graphic now under the pointer, so
            // releasing over a different child of the same button still clicks.
            const bool over = hit && FindHandler<IPointerHandler>(&hit->GetGameObject()) == pressed;
            // A handler that took the drag itself (a slider) does not click either.
            dynamic_cast<IPointerHandler&>(*pressed).OnPointerUp(MakeEvent(pointer, pressed), over && !_dragging);
        }
        if (Component* dragged = _dragging ? Live(_dragged) : nullptr) {
            dynamic_cast<IDragHandler&>(*dragged).OnEndDrag(MakeEvent(pointer, dragged));
        }
        // Cleared even when the handlers were no longer live, so nothing carries over into the
        // next press.
        _pressed = nullptr;
        _dragged = nullptr;
        _dragCandidate = nullptr;
        _dragging = false;
    }
    _lastScreen = pointer;
}

} // namespace Engine::UI

/*
 * Places a canvas among its parent canvases and converts between screen pixels and canvas units.
 * The hierarchy is walked on each call and nothing is cached, so reparenting takes effect at once.
 * The scale comes from the root canvas, and the screen from the EventSystem, where a canvas is
 * registered while enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

void Canvas::OnEnable()
{
    GetWorld().GetSystem<EventSystem>().Register(*this);
}

void Canvas::OnDisable()
{
    GetWorld().GetSystem<EventSystem>().Unregister(*this);
}

Canvas* Canvas::GetParentCanvas() const
{
    // Starting at the parent object keeps this canvas out of its own search.
    GameObject* parent = GetGameObject().GetParent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Canvas& Canvas::GetRootCanvas()
{
    Canvas* parent = GetParentCanvas();
    return parent ? parent->GetRootCanvas() : *this;
}

const Canvas& Canvas::GetRootCanvas() const
{
    const Canvas* parent = GetParentCanvas();
    return parent ? parent->GetRootCanvas() : *this;
}

int Canvas::GetEffectiveSortingOrder() const
{
    const Canvas* at = this;
    // Climbs to the first canvas that overrides sorting. If none does, the root's order is used,
    // whatever its flag says.
    while (!at->OverrideSorting) {
        const Canvas* parent = at->GetParentCanvas();
        if (!parent) {
            break;
        }
        at = parent;
    }
    return at->SortingOrder;
}

bool Canvas::IsShown() const
{
    if (!IsActiveAndEnabled()) {
        return false;
    }
    for (const Canvas* at = GetParentCanvas(); at; at = at->GetParentCanvas()) {
        if (!at->IsEnabled()) {
            return false;
        }
    }
    return true;
}

float Canvas::GetScaleFactor() const
{
    const Canvas& root = GetRootCanvas();
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    // Without an enabled scaler on the root, one unit is one pixel.
    return scaler && scaler->IsEnabled() ? scaler->GetScaleFactor(GetWorld().GetSystem<EventSystem>().GetScreen())
                                         : 1.0f;
}

Vec2 Canvas::GetCanvasSize() const
{
    return GetWorld().GetSystem<EventSystem>().GetScreen().Size() / GetScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const
{
    const float height = GetWorld().GetSystem<EventSystem>().GetScreen().Size().y;
    // Flips y in pixels, then scales: at height 1080 and factor 2, screen (200, 80) becomes canvas
    // (100, 500).
    return Vec2 { screen.x, height - screen.y } / GetScaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const
{
    const float height = GetWorld().GetSystem<EventSystem>().GetScreen().Size().y;
    // Scaling comes first because the height is in pixels: (100, 500) becomes (200, 1000), then
    // (200, 80).
    const Vec2 pixels = canvas * GetScaleFactor();
    return { pixels.x, height - pixels.y };
}

} // namespace Engine::UI

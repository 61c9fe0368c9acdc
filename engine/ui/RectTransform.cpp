/*
 * Computes UI boxes on demand from anchors, pivot and size, and maps points between a box and its
 * canvas. Nothing is cached: GetRect asks the parent for its box, which asks its own parent, until
 * a root canvas or a missing parent box ends the chain. The conversions climb the same chain,
 * applying one pivot position and one scale per level.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Engine::UI {

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t)
{
    return { a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y };
}

// A nested canvas is not a root, so it is laid out like an ordinary box.
bool IsRoot(const RectTransform& rect)
{
    const Canvas* canvas = rect.GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

// A root canvas is never scaled by its Transform: the scaler alone sizes it.
Vec2 LayoutScale(const RectTransform& rect)
{
    return IsRoot(rect) ? Vec2 { 1.0f, 1.0f } : rect.GetTransform().GetLocalScale();
}

} // namespace

void RectTransform::StretchToParent()
{
    AnchorMin = { 0.0f, 0.0f };
    AnchorMax = { 1.0f, 1.0f };
    SizeDelta = { 0.0f, 0.0f };
}

RectTransform* RectTransform::GetParentRect() const
{
    GameObject* parent = GetGameObject().GetParent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetParentLocalRect() const
{
    if (const RectTransform* parent = GetParentRect()) {
        return parent->GetRect();
    }
    return {};
}

Rect RectTransform::GetRect() const
{
    // With a parent 200 wide, anchors 0 and 1 and a SizeDelta of -20, the width is 180; a pivot of
    // 0.5 then puts the box at -90..90.
    const Vec2 size = IsRoot(*this) ? GetComponent<Canvas>()->GetCanvasSize()
                                    : Vec2::Scale(AnchorMax - AnchorMin, GetParentLocalRect().Size()) + SizeDelta;
    const Vec2 min = -Vec2::Scale(Pivot, size);
    return { min, min + size };
}

Vec2 RectTransform::GetLocalPivotPosition() const
{
    if (IsRoot(*this)) {
        // The root canvas covers the canvas exactly, its bottom-left at the origin.
        return Vec2::Scale(Pivot, GetComponent<Canvas>()->GetCanvasSize());
    }
    const Rect parent = GetParentLocalRect();
    const Vec2 anchorMin = parent.Min + Vec2::Scale(AnchorMin, parent.Size());
    const Vec2 anchorMax = parent.Min + Vec2::Scale(AnchorMax, parent.Size());
    // A parent spanning -100..100 with anchors 0 and 1 and a pivot of 0.25 gives -50, to which
    // AnchoredPosition is added.
    return Lerp(anchorMin, anchorMax, Pivot) + AnchoredPosition;
}

Vec2 RectTransform::LocalToCanvas(Vec2 local) const
{
    Vec2 point = local;
    for (const RectTransform* at = this; at; at = at->GetParentRect()) {
        // Scaling comes before the offset because the point is still relative to this box's pivot;
        // the sum is relative to the parent's pivot.
        point = at->GetLocalPivotPosition() + Vec2::Scale(point, LayoutScale(*at));
        if (IsRoot(*at)) {
            break;
        }
    }
    return point;
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvas) const
{
    // Undoing LocalToCanvas must start at the outermost box, so the chain is gathered upwards and
    // then walked backwards.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* at = this; at; at = at->GetParentRect()) {
        chain.push_back(at);
        if (IsRoot(*at)) {
            break;
        }
    }
    Vec2 point = canvas;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RectTransform* at = *it;
        const Vec2 scale = LayoutScale(*at);
        point = point - at->GetLocalPivotPosition();
        // A zero scale collapses the box: every canvas point maps to its pivot.
        point = { scale.x != 0.0f ? point.x / scale.x : 0.0f, scale.y != 0.0f ? point.y / scale.y : 0.0f };
    }
    return point;
}

Rect RectTransform::GetCanvasRect() const
{
    const Rect local = GetRect();
    const Vec2 a = LocalToCanvas(local.Min);
    const Vec2 b = LocalToCanvas(local.Max);
    // A negative scale can swap the corners, so they are sorted again.
    return { { std::min(a.x, b.x), std::min(a.y, b.y) }, { std::max(a.x, b.x), std::max(a.y, b.y) } };
}

Vec2 RectTransform::GetCanvasScale() const
{
    Vec2 scale { 1.0f, 1.0f };
    for (const RectTransform* at = this; at; at = at->GetParentRect()) {
        scale = Vec2::Scale(scale, LayoutScale(*at));
        if (IsRoot(*at)) {
            break;
        }
    }
    return scale;
}

Canvas* RectTransform::GetRootCanvas() const
{
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    return canvas ? &canvas->GetRootCanvas() : nullptr;
}

} // namespace Engine::UI

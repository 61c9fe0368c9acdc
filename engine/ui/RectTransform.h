#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

class Canvas;

// The layout box of a UI node, placed inside its parent's box.
//
// Canvas space: origin at the bottom-left corner of the root canvas, y up, in canvas
// units (reference pixels; see CanvasScaler). Anchors are fractions of the parent's
// box ((0,0) its bottom-left, (1,1) its top-right); the pivot is a fraction of this
// box. AnchoredPosition is the pivot's offset from the anchor reference point (the
// point between the two anchor points at the pivot's fractions), and SizeDelta is what
// the box adds to the distance between the anchor points.
//
// The node's Transform local scale scales the box (and its children) about the pivot;
// the Transform's local position and rotation are not used by UI layout.
//
// The parent box is the parent object's RectTransform. A root canvas spans the whole
// canvas; any other node without a RectTransform parent is laid out in an empty box at
// the canvas origin.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin { 0.5f, 0.5f };
    Vec2 AnchorMax { 0.5f, 0.5f };
    Vec2 Pivot { 0.5f, 0.5f };
    Vec2 AnchoredPosition;
    Vec2 SizeDelta { 100.0f, 100.0f };

    // Anchors at the parent's corners and no size delta: the box fills its parent.
    void StretchToParent();

    // The box in its own local space, the pivot at the origin.
    Rect GetRect() const;
    Vec2 GetSize() const { return GetRect().Size(); }
    // The pivot in the parent's local space (the parent's pivot at the origin).
    Vec2 GetLocalPivotPosition() const;

    // Points between this box's local space and canvas space, through the scales of
    // every box above it.
    Vec2 LocalToCanvas(Vec2 local) const;
    Vec2 CanvasToLocal(Vec2 canvas) const;
    // The box in canvas space.
    Rect GetCanvasRect() const;
    // How much larger than laid out the box is drawn on its canvas: the product of its
    // own and every box's above it local scale. A text is drawn at this size too.
    Vec2 GetCanvasScale() const;

    // The root canvas this node is drawn on; null when it is under none.
    Canvas* GetRootCanvas() const;
    // The parent's box (RectTransform on the parent object), if any.
    RectTransform* GetParentRect() const;

private:
    // The parent's box in the parent's local space.
    Rect GetParentLocalRect() const;
};

} // namespace Engine::UI

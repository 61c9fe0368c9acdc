#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace Engine::UI {

// A root of UI drawing, drawn as a screen-space overlay above the world. Enabled means
// shown: a disabled canvas hides and stops hit tests for its whole subtree (popups are
// shown and hidden this way).
//
// A canvas under another canvas belongs to that root canvas's box and scale; it sorts
// with its root unless OverrideSorting gives it its own SortingOrder. Higher orders are
// drawn later, on top.
class Canvas final : public Component {
public:
    int SortingOrder = 0;
    bool OverrideSorting = false;

    void OnEnable() override;
    void OnDisable() override;

    bool IsRootCanvas() const { return GetParentCanvas() == nullptr; }
    // The nearest canvas on a parent object; null for a root canvas.
    Canvas* GetParentCanvas() const;
    Canvas& GetRootCanvas();
    const Canvas& GetRootCanvas() const;
    // The order this canvas draws at: its own for roots and overriding canvases, else
    // its parent canvas's.
    int GetEffectiveSortingOrder() const;
    // This canvas and every canvas above it are enabled and active.
    bool IsShown() const;

    // Screen pixels per canvas unit: the scaler's factor on a root canvas with a
    // CanvasScaler, 1 without one; nested canvases use their root's.
    float GetScaleFactor() const;
    // The root canvas's size in canvas units (screen size / scale factor).
    Vec2 GetCanvasSize() const;

    // Screen pixels (origin top-left, y down) to canvas space (origin bottom-left, y up)
    // and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
};

} // namespace Engine::UI

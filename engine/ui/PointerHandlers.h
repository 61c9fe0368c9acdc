#pragma once

#include "engine/core/Vec2.h"

namespace Engine::UI {

// One pointer event as a handler sees it. Screen positions in pixels (origin top
// left); canvas positions in the handler's root canvas space.
struct PointerEventData {
    Vec2 Screen;
    Vec2 Canvas;
    Vec2 PressScreen;
    Vec2 PressCanvas;
    Vec2 CanvasDelta; // movement since the previous drag event, canvas units
};

// Implemented by components that take presses. The press goes to the nearest handler
// at or above the graphic that was hit.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
    // `click` is true when the pointer went up over this same handler and no drag took
    // the press away.
    virtual void OnPointerUp(const PointerEventData& event, bool click) = 0;
};

// Implemented by components that take drags. Once the pointer moves past the drag
// threshold, the nearest drag handler at or above the pressed graphic gets the drag;
// if it is not the pressed handler, the press ends there without a click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// Implemented by components that scroll under the mouse wheel. The wheel goes to the
// nearest scroll handler at or above the graphic under the pointer.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    // `notches` is positive when the wheel turns away from the player.
    virtual void OnScroll(const PointerEventData& event, float notches) = 0;
};

} // namespace Engine::UI

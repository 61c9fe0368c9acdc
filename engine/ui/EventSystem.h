#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"

#include <optional>
#include <vector>

namespace Engine::UI {

class Canvas;
class Graphic;

// One graphic as it is drawn this frame, back to front.
struct DrawItem {
    Engine::UI::Graphic* Graphic = nullptr;
    Rect ScreenRect; // pixels, origin top-left, Min the top-left corner
    std::optional<Rect> ScreenClip; // from RectMasks above, when any
    float Alpha = 1.0f; // canvas groups' alpha
    bool BlocksRaycasts = true; // canvas groups' switch
    int SortingOrder = 0;
};

// The UI side of input: each frame, before Update, reads Engine::Input, hit-tests the
// shown canvases and routes presses, clicks and drags to the handlers (Button, Slider,
// ScrollList); raises BackPressed for the back key. Holds the screen size.
//
// Hit order is draw order reversed: higher canvas sorting order first, then later
// siblings (drawn on top) before earlier ones, children before their parent.
class EventSystem : public System {
public:
    explicit EventSystem(World& world)
        : System(world)
    {
    }

    const Screen& GetScreen() const { return _screen; }
    void SetScreen(Screen screen) { _screen = screen; }

    // Screen pixels the pointer must move while pressed before a drag begins.
    float DragThreshold = 10.0f;

    Event<> BackPressed;

    // Every shown graphic, back to front.
    std::vector<DrawItem> CollectDrawItems() const;
    // The topmost raycast-target graphic under a screen point; null when none.
    Graphic* Raycast(Vec2 screen) const;
    // Whether the pointer is over a raycast-target graphic right now.
    bool IsPointerOverUI() const;

    void OnInput() override;

private:
    friend class Canvas;
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    PointerEventData MakeEvent(Vec2 screen, const Component* handler) const;

    Screen _screen;
    std::vector<Ref<Canvas>> _canvases;

    Ref<Component> _pressed; // an IPointerHandler
    Ref<Component> _dragged; // an IDragHandler
    Ref<Component> _dragCandidate;
    Vec2 _pressScreen;
    Vec2 _lastScreen;
    bool _dragging = false;
};

} // namespace Engine::UI

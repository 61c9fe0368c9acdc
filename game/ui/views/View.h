#pragma once

#include "engine/core/Component.h"

namespace UI {

// Base of every panel, list, button or text that shows something. A view inside a
// popup follows that popup: it is told when the popup is shown and hidden.
class View : public Engine::Component {
public:
    // Activates or deactivates the view's object.
    virtual bool SetOn(bool isOn);
    // The view (or the popup holding it) was shown.
    virtual void WhenEnabled() { }
    // It was hidden: its timed routines stop.
    virtual void WhenDisabled();

    // The creation hook: a view inside a popup (the nearest one among its parents)
    // registers its hide and then its show action with it and runs the show action
    // once now, because a popup is made shown. A view outside any popup does nothing
    // here. Subclasses that bind something first call this last.
    void Awake() override;
};

} // namespace UI

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/popups/IPopup.h"

namespace Engine::UI {
class Canvas;
}

namespace UI {

class PopupPool;

// A window shown and hidden as a whole by enabling and disabling its own canvas. It
// is made once and afterwards only hidden and shown again; the views inside follow
// through the actions they register. A popup made as part of a scene or view counts
// as shown when made; one made by the pool's lookup starts hidden.
//
// Showing and hiding go through the pool's transition queue (PopupPool::Transition),
// so a popup shown or hidden from inside another popup's show or hide waits until
// that one has finished.
class BasePopup : public Engine::Component, public IPopup {
public:
    void AddWhenEnabled(std::function<void()> action) override;
    void AddWhenDisabled(std::function<void()> action) override;
    bool IsClosable() const override { return true; }
    bool IsClosableByEsc() const override { return IsClosable(); }
    // Stops the popup's routines and hides it.
    void Close() override;
    bool IsFull() const override { return true; }

    // Registers with the pool (unless the popup stays off its stacks), then runs the
    // views' show actions.
    virtual void WhenEnabled();
    // Leaves the pool, then runs the views' hide actions.
    virtual void WhenDisabled();
    // Shows or hides; a popup already in that state is left alone. Returns true.
    virtual bool SetOn(bool isOn);

    // Whether the canvas is enabled, i.e. the popup is shown.
    bool IsOn() const;
    // Made during another popup's transition, its creation show waits in the queue;
    // made hidden, its views wait for its first show. Either way the views made with it
    // are told by that show, not at their own creation.
    bool IsShowPending() const override { return _showPending; }

    // The creation hook: takes the canvas and counts being made as being shown, or
    // hides the canvas when the pool's lookup makes it. Subclasses that bind something
    // first call this last.
    void Awake() override;

protected:
    // Messages and the lobby's home popup stay off the pool's stacks.
    virtual bool JoinsStacks() const { return true; }
    PopupPool& GetPool() const;

private:
    void Apply(bool isOn);

    Engine::UI::Canvas* _myCanvas = nullptr;
    // Events, so that a view made while the popup shows itself may register safely.
    Engine::Event<> _whenEnabled;
    Engine::Event<> _whenDisabled;
    bool _showPending = false;
};

} // namespace UI

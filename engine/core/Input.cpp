/*
 * Folds key and pointer events into held state and per-frame edges, which BeginFrame clears while
 * held keys carry over.
 */
#include "engine/core/Input.h"

namespace Engine {

void Input::BeginFrame()
{
    _pressed.clear();
    _released.clear();
    _pointerPressed = false;
    _pointerReleased = false;
    _wheel = 0.0f;
}

void Input::PressKey(Key key)
{
    // A repeated press of a held key inserts nothing, so it raises no second edge.
    if (_held.insert(key).second) {
        _pressed.insert(key);
    }
}

void Input::ReleaseKey(Key key)
{
    if (_held.erase(key) > 0) {
        _released.insert(key);
    }
}

void Input::PressPointer(Vec2 screen)
{
    _pointer = screen;
    _pointerHeld = true;
    _pointerPressed = true;
}

void Input::ReleasePointer(Vec2 screen)
{
    _pointer = screen;
    _pointerHeld = false;
    _pointerReleased = true;
}

} // namespace Engine

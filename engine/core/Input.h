#pragma once

#include "engine/core/Vec2.h"

#include <set>

namespace Engine {

// Keys the game reads, independent of the platform. Letters and digits use their
// ASCII codes ('a'..'z', '0'..'9').
enum class Key : int {
    Back = 1, // Escape on desktop, the back button on Android
    Backspace = 8,
    Enter = 13,
    Space = 32,
    Left = 256,
    Right,
    Up,
    Down,
    Shift,
    Control,
    F1,
    F2,
};

inline constexpr Key CharKey(char c)
{
    return static_cast<Key>(c);
}

// What the player did this frame. The platform feeds it before the frame runs;
// "pressed" and "released" hold for the one frame in which they happened.
class Input {
public:
    void BeginFrame();

    void PressKey(Key key);
    void ReleaseKey(Key key);
    bool GetKey(Key key) const { return _held.contains(key); }
    bool GetKeyDown(Key key) const { return _pressed.contains(key); }
    bool GetKeyUp(Key key) const { return _released.contains(key); }
    // Every key pressed this frame, in code order.
    const std::set<Key>& GetKeysDown() const { return _pressed; }

    // The pointer (mouse or first touch) in screen pixels, origin top left.
    void MovePointer(Vec2 screen) { _pointer = screen; }
    void PressPointer(Vec2 screen);
    void ReleasePointer(Vec2 screen);
    Vec2 GetPointer() const { return _pointer; }
    bool IsPointerHeld() const { return _pointerHeld; }
    bool WasPointerPressed() const { return _pointerPressed; }
    bool WasPointerReleased() const { return _pointerReleased; }
    // Mouse-wheel notches turned this frame: positive away from the player (scroll up).
    void Wheel(float notches) { _wheel += notches; }
    float GetWheel() const { return _wheel; }

private:
    std::set<Key> _held;
    std::set<Key> _pressed;
    std::set<Key> _released;
    Vec2 _pointer;
    bool _pointerHeld = false;
    bool _pointerPressed = false;
    bool _pointerReleased = false;
    float _wheel = 0.0f;
};

} // namespace Engine

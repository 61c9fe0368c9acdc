#pragma once

#include "engine/core/Input.h"
#include "game/values/GameRule.h"

#include <array>
#include <optional>
#include <string>

namespace UI {

// The keys that press the summon row's cards (by row slot, left to right) and the
// spell. Every action has its own key; no key serves two actions.
class KeyBindings {
public:
    static constexpr int CardCount = Values::GameRule::maxDeckCount;
    static constexpr int SpellAction = CardCount;
    static constexpr int ActionCount = CardCount + 1;

    enum class Outcome {
        Bound, // the key was free
        Swapped, // another action held the key and now has the changed action's old key
        Unchanged, // the action had that key already
        Refused, // the key cannot be bound (the back key, Enter, ...)
    };
    struct Change {
        Outcome outcome = Outcome::Unchanged;
        int otherAction = -1; // the action swapped with
    };

    // Digits 1 to 7 for the cards, space for the spell.
    static KeyBindings Defaults();
    // Letters, digits, space and the arrows: keys no screen gives another meaning.
    static bool IsBindable(Engine::Key key);
    // What the key shows on screen: "A", "7", "Space", "Left", ...
    static std::string KeyName(Engine::Key key);

    Engine::Key KeyOf(int action) const { return _keys.at(static_cast<std::size_t>(action)); }
    // The action the key presses, if any.
    std::optional<int> ActionOf(Engine::Key key) const;
    // Gives `action` the `key`; an action that held it takes the old key instead.
    Change Rebind(int action, Engine::Key key);
    // Bindings from stored key codes, one per action; the defaults when some code is
    // not a bindable key or two actions share one (a file edited by hand).
    static KeyBindings FromCodes(const std::array<int, ActionCount>& codes);

    bool operator==(const KeyBindings&) const = default;

private:
    std::array<Engine::Key, ActionCount> _keys {};
};

} // namespace UI

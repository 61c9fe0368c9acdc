/*
 * Maps actions to keys, with the card actions first and the spell at SpellAction. Rebind and
 * FromCodes keep two rules: a key must pass IsBindable, and it serves one action at most. ActionOf
 * searches the same array in action order, and both use it to find a key already taken.
 */
#include "game/ui/access/KeyBindings.h"

#include <fmt/format.h>

namespace UI {

KeyBindings KeyBindings::Defaults()
{
    KeyBindings bindings;
    for (int card = 0; card < CardCount; ++card) {
        // Card 0 gets '1', card 1 gets '2' and so on, which yields digits for up to nine cards.
        bindings._keys.at(static_cast<std::size_t>(card)) = Engine::CharKey(static_cast<char>('1' + card));
    }
    bindings._keys.at(SpellAction) = Engine::Key::Space;
    return bindings;
}

bool KeyBindings::IsBindable(Engine::Key key)
{
    const int code = static_cast<int>(key);
    switch (key) {
    case Engine::Key::Space:
    case Engine::Key::Left:
    case Engine::Key::Right:
    case Engine::Key::Up:
    case Engine::Key::Down:
        return true;
    default:
        // Letter and digit keys carry their character codes, letters in lower case, so the code of
        // 'A' is refused.
        return (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9');
    }
}

std::string KeyBindings::KeyName(Engine::Key key)
{
    const int code = static_cast<int>(key);
    switch (key) {
    case Engine::Key::Space:
        return "Space";
    case Engine::Key::Left:
        return "Left";
    case Engine::Key::Right:
        return "Right";
    case Engine::Key::Up:
        return "Up";
    case Engine::Key::Down:
        return "Down";
    default:
        break;
    }
    if (code >= 'a' && code <= 'z') {
        return std::string(1, static_cast<char>(code - 'a' + 'A'));
    }
    if (code >= '0' && code <= '9') {
        return std::string(1, static_cast<char>(code));
    }
    // Other keys still get a printable name, made from their number.
    return fmt::format("#{}", code);
}

std::optional<int> KeyBindings::ActionOf(Engine::Key key) const
{
    for (int action = 0; action < ActionCount; ++action) {
        if (KeyOf(action) == key) {
            return action;
        }
    }
    return std::nullopt;
}

KeyBindings::Change KeyBindings::Rebind(int action, Engine::Key key)
{
    if (!IsBindable(key)) {
        return { Outcome::Refused };
    }
    const std::optional<int> holder = ActionOf(key);
    // An empty holder never equals an action, so a free key passes on to the binding below.
    if (holder == action) {
        return { Outcome::Unchanged };
    }
    Engine::Key& own = _keys.at(static_cast<std::size_t>(action));
    if (holder) {
        // The holder takes this action's old key, so neither is left without one: with '1' on
        // action 0 and '2' on action 1, binding '2' to action 0 moves '1' to action 1.
        _keys.at(static_cast<std::size_t>(*holder)) = own;
        own = key;
        return { Outcome::Swapped, *holder };
    }
    own = key;
    return { Outcome::Bound };
}

KeyBindings KeyBindings::FromCodes(const std::array<int, ActionCount>& codes)
{
    KeyBindings stored;
    for (int action = 0; action < ActionCount; ++action) {
        const auto key = static_cast<Engine::Key>(codes.at(static_cast<std::size_t>(action)));
        // A single unbindable or repeated code discards the whole stored set, since repairing one
        // entry could clash with another.
        if (!IsBindable(key) || stored.ActionOf(key)) {
            return Defaults();
        }
        stored._keys.at(static_cast<std::size_t>(action)) = key;
    }
    return stored;
}

} // namespace UI

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A name interned once, so that code running every frame compares two pointers instead
// of two strings. Every thread shares one table: equal names give equal ids whichever
// thread interned them first, and an id stays valid (its text readable without a lock)
// for the rest of the program. Intern names where they are loaded or as constants, not
// per frame: interning takes the table's lock.
class NameId {
public:
    // The empty name.
    NameId();

    // The id of `name`, added to the table when new.
    static NameId Of(std::string_view name);
    // The id of `name` when something interned it already. A name nobody interned
    // cannot match any loaded one, so lookups by text need not grow the table.
    static std::optional<NameId> Find(std::string_view name);

    std::string_view View() const { return *_text; }
    const std::string& Str() const { return *_text; }
    bool IsEmpty() const { return _text->empty(); }

    friend bool operator==(NameId a, NameId b) { return a._text == b._text; }

private:
    friend struct std::hash<NameId>;

    explicit NameId(const std::string* text)
        : _text(text)
    {
    }

    const std::string* _text;
};

} // namespace Engine

template <> struct std::hash<Engine::NameId> {
    std::size_t operator()(Engine::NameId id) const noexcept { return std::hash<const void*> {}(id._text); }
};

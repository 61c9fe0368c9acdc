#include "engine/core/NameId.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace Engine {

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view> {}(text); }
};

// The strings live in the set's nodes, which stay where they are while the set grows,
// so an id can point at its text for good.
class NameTable {
public:
    // The empty name is always there: it is every default id.
    NameTable() { _names.emplace(); }

    const std::string* Intern(std::string_view name)
    {
        if (const std::string* known = Lookup(name)) {
            return known;
        }
        const std::unique_lock lock(_mutex);
        return &*_names.emplace(name).first;
    }

    const std::string* Lookup(std::string_view name) const
    {
        const std::shared_lock lock(_mutex);
        const auto found = _names.find(name);
        return found == _names.end() ? nullptr : &*found;
    }

private:
    mutable std::shared_mutex _mutex;
    std::unordered_set<std::string, TextHash, std::equal_to<>> _names;
};

// Made on first use, so that other files' constant ids can be made during their own
// static initialisation.
NameTable& Table()
{
    static NameTable table;
    return table;
}

} // namespace

NameId::NameId()
{
    static const std::string* const empty = Table().Intern({});
    _text = empty;
}

NameId NameId::Of(std::string_view name)
{
    return NameId(Table().Intern(name));
}

std::optional<NameId> NameId::Find(std::string_view name)
{
    const std::string* text = Table().Lookup(name);
    return text ? std::optional<NameId>(NameId(text)) : std::nullopt;
}

} // namespace Engine

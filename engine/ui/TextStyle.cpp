/*
 * Keeps styles by name in a map; registering a name again overwrites its style in place.
 */
#include "engine/ui/TextStyle.h"

namespace Engine::UI {

void TextStyles::Register(std::string name, TextStyle style)
{
    _styles[std::move(name)] = style;
}

const TextStyle* TextStyles::Find(std::string_view name) const
{
    auto it = _styles.find(name);
    return it == _styles.end() ? nullptr : &it->second;
}

} // namespace Engine::UI

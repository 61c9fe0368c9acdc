/*
 * Keeps scene builders by build index and holds one queued load, which the world later takes and
 * begins.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Fatal.h"

namespace Engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder)
{
    _definitions[buildIndex] = Definition { std::move(name), std::move(builder) };
}

int SceneManager::IndexOf(std::string_view name) const
{
    // The map is ordered, so the lowest index wins if two scenes share a name.
    for (const auto& [index, definition] : _definitions) {
        if (definition.name == name) {
            return index;
        }
    }
    Fatal("unknown scene '{}'", name);
}

void SceneManager::LoadScene(int buildIndex)
{
    if (!Has(buildIndex)) {
        Fatal("unknown scene index {}", buildIndex);
    }
    // One slot, not a list: a second request before the first is taken replaces it.
    _pending = buildIndex;
}

const SceneManager::Definition& SceneManager::BeginLoad(int buildIndex)
{
    _activeIndex = buildIndex;
    return _definitions.at(buildIndex);
}

} // namespace Engine

#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class Scene;
class World;

// The scenes the game knows, by build index and name, each a function that builds
// its tree. Loading is queued and done at the frame's safe point: the old scene is
// unloaded (SceneUnloaded), destroyed except for don't-destroy-on-load objects, the
// new one built and woken (SceneLoaded).
class SceneManager {
public:
    using Builder = std::function<void(World&, Scene&)>;

    void Register(int buildIndex, std::string name, Builder builder);
    bool Has(int buildIndex) const { return _definitions.contains(buildIndex); }
    // The build index of a scene name; fatal when unknown.
    int IndexOf(std::string_view name) const;

    // Queues a load; fatal (naming the index) when no scene has it.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name) { LoadScene(IndexOf(name)); }

    // The build index of the loaded scene, -1 before the first load.
    int GetActiveSceneIndex() const { return _activeIndex; }

    Event<int> SceneLoaded;
    Event<int> SceneUnloaded;

private:
    friend class World;

    struct Definition {
        std::string name;
        Builder builder;
    };

    // The world's side of a load, at its safe point: the queued index, once.
    std::optional<int> TakeQueuedLoad() { return std::exchange(_pending, std::nullopt); }
    // Makes `buildIndex` the active index and gives what builds it.
    const Definition& BeginLoad(int buildIndex);

    std::map<int, Definition> _definitions;
    std::optional<int> _pending;
    int _activeIndex = -1;
};

} // namespace Engine

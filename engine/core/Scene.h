#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// One loaded scene: the root objects it owns. Roots are active in the hierarchy only
// while the scene is loaded, so a scene's objects wake together once it is built.
class Scene {
public:
    Scene(int buildIndex, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    int GetBuildIndex() const { return _buildIndex; }
    const std::string& GetName() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    // True while the scene's objects are being destroyed as a whole (a load replacing
    // the scene, or the world's end), so OnDestroy code can tell that from a lone destroy.
    bool IsUnloading() const { return _unloading; }

    std::size_t GetRootCount() const { return _roots.size(); }
    GameObject& GetRoot(std::size_t index) { return *_roots.at(index); }
    const GameObject& GetRoot(std::size_t index) const { return *_roots.at(index); }
    GameObject* FindRoot(std::string_view name);
    const GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;

    // The index of the first root named `name`, GetRootCount() when none is.
    std::size_t IndexOfRoot(std::string_view name) const;
    void AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> RemoveRoot(GameObject& root);
    void SetLoaded(bool loaded);
    void DestroyAll();

    int _buildIndex;
    std::string _name;
    bool _loaded = false;
    bool _unloading = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Engine

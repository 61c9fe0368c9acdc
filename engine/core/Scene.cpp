/*
 * Keeps the list of root objects a scene owns and drives them as a group: they are found by name,
 * taken in and handed out with their back pointers kept in step, refreshed when the scene's loaded
 * state changes, and destroyed together.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

Scene::Scene(int buildIndex, std::string name)
    : _buildIndex(buildIndex)
    , _name(std::move(name))
{
}

Scene::~Scene() = default;

std::size_t Scene::IndexOfRoot(std::string_view name) const
{
    std::size_t index = 0;
    while (index < _roots.size() && _roots[index]->GetName() != name) {
        ++index;
    }
    return index;
}

GameObject* Scene::FindRoot(std::string_view name)
{
    const std::size_t index = IndexOfRoot(name);
    return index < _roots.size() ? _roots[index].get() : nullptr;
}

const GameObject* Scene::FindRoot(std::string_view name) const
{
    const std::size_t index = IndexOfRoot(name);
    return index < _roots.size() ? _roots[index].get() : nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root)
{
    // The pointers are set before the move below, which leaves root empty.
    root->_scene = this;
    root->_parent = nullptr;
    _roots.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject& root)
{
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &root; });
    // Ownership is taken out first, as erasing a slot that still owned the object would destroy
    // it. The root must be in this scene's list.
    auto owned = std::move(*it);
    _roots.erase(it);
    owned->_scene = nullptr;
    return owned;
}

void Scene::SetLoaded(bool loaded)
{
    // Set before any root is refreshed, so code they run sees the new state.
    _loaded = loaded;
    // A root that wakes may move itself to the persistent scene, which shifts the
    // list: the roots are visited from a copy, each while it is still in this scene.
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    for (GameObject* root : roots) {
        if (root->GetScene() == this) {
            root->RefreshActive(loaded);
        }
    }
}

void Scene::DestroyAll()
{
    // The flag spans the DestroyNow calls and the clear, so code run by either sees IsUnloading()
    // as true.
    _unloading = true;
    for (auto& root : _roots) {
        root->DestroyNow();
    }
    _roots.clear();
    _unloading = false;
}

} // namespace Engine

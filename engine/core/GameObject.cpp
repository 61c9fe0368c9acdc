/*
 * Keeps the object tree, its ownership and its active states in step. SetActive, SetParent, adding
 * a child and destroying go through RefreshActive, which combines the parent's state with the
 * object's own flags and, on a change, tells the components before the children. An object is held
 * by its parent's or scene's unique_ptr, so a move takes it out with DetachFromOwner and stores it
 * again before activity is worked out. Attaching or dropping a component raises
 * _componentsRevision, by which cached component lists notice the change.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Fatal.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(World& world, std::string name)
    : _world(world)
    , _transform(*this)
    , _name(std::move(name))
{
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31) {
        Fatal("layer {} of object '{}' is outside 0..31", layer, _name);
    }
    if (layer != _layer) {
        _layer = layer;
        _transform.OnLayerChanged();
    }
}

Scene* GameObject::GetScene() const
{
    const GameObject* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    return root->_scene;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    // A root counts as having an active parent only while its scene is loaded; with neither parent
    // nor scene the object stays inactive.
    const bool parentActive = _parent ? _parent->_activeInHierarchy : (_scene && _scene->IsLoaded());
    RefreshActive(parentActive);
}

void GameObject::RefreshActive(bool parentActive)
{
    const bool active = parentActive && _activeSelf && !_destroyQueued;
    // Children depend on this flag alone from above, so an unchanged flag ends the walk here.
    if (active == _activeInHierarchy) {
        return;
    }
    // Set before the callbacks run: a nested SetActive then compares against the new state, and
    // the loops in Activate can see it change.
    _activeInHierarchy = active;
    if (active) {
        Activate();
    } else {
        Deactivate();
    }
}

// Callbacks may add components or children, or toggle them; every step re-reads the
// lists and each component's own state, so a component is never woken or disabled twice.
void GameObject::Activate()
{
    // The flag test ends the walk when a callback switches this object off.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        _components[i]->Activate();
    }
    for (std::size_t i = 0; i < _children.size() && _activeInHierarchy; ++i) {
        _children[i]->RefreshActive(true);
    }
}

void GameObject::Deactivate()
{
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Deactivate();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // Leaves the child's _activeSelf alone, so a child that was switched off itself stays off
        // when this object wakes again.
        _children[i]->RefreshActive(false);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, FrameHookSet hooks, const void* typeKey)
{
    Component& c = *component;
    c.AttachTo(*this, hooks, typeKey);
    _components.push_back(std::move(component));
    // Raised before Activate, so a lookup made from the wake-up callback already sees a new
    // revision.
    ++_componentsRevision;
    if (_activeInHierarchy) {
        c.Activate();
    } // else woken when the object becomes active
}

void GameObject::DestroyComponentNow(Component& component)
{
    // Runs while the vector still owns the component; the erase below frees it.
    component.DestroyAlone();
    std::erase_if(_components, [&component](const auto& owned) { return owned.get() == &component; });
    ++_componentsRevision;
}

void GameObject::AddChild(std::unique_ptr<GameObject> child)
{
    GameObject& ref = *child;
    ref._parent = this;
    ref._transform.OnParentChanged();
    _children.push_back(std::move(child));
    ref.RefreshActive(_activeInHierarchy);
}

GameObject& GameObject::CreateChild(std::string name)
{
    auto child = std::make_unique<GameObject>(_world, std::move(name));
    GameObject& ref = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    ref.RefreshActive(_activeInHierarchy);
    return ref;
}

// Passes ownership to the caller, who must store the result or the object is deleted. Null when it
// has no owner.
std::unique_ptr<GameObject> GameObject::DetachFromOwner()
{
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        auto owned = std::move(*it);
        siblings.erase(it);
        _parent = nullptr;
        return owned;
    }
    if (_scene) {
        return _scene->RemoveRoot(*this);
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition)
{
    if (parent == _parent) {
        return;
    }
    // Climbs from the new parent to its root; meeting this object, even at the first step, would
    // mean a cycle. Checked before detaching, so a refusal leaves the tree as it was.
    for (const GameObject* node = parent; node; node = node->_parent) {
        if (node == this) {
            Fatal("cannot move '{}' under its own descendant '{}'", _name, parent->_name);
        }
    }
    // Scene and world position are read first, because detaching cuts the parent link that
    // GetScene climbs.
    Scene* scene = GetScene();
    const Vec2 world = _transform.GetPosition();
    auto owned = DetachFromOwner();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    _transform.OnParentChanged();
    if (keepWorldPosition) {
        _transform.SetPosition(world);
    }
    // Comes last, so callbacks find the object already in its new place.
    RefreshActive(parent ? parent->_activeInHierarchy : scene->IsLoaded());
}

std::size_t GameObject::GetSiblingIndex() const
{
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) {
        return c.get() == this;
    }) - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index)
{
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    const std::size_t from = GetSiblingIndex();
    // The index is the final position: moving A to 2 in A B C D erases it, leaving B C D, then
    // inserts to give B C A D. An index of 9 becomes 3, which is the end once the object is taken
    // out.
    index = std::min(index, siblings.size() - 1);
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

// Self is GameObject or const GameObject: the found object is as const as the start.
template <typename Self> Self* GameObject::FindIn(Self& from, std::string_view path)
{
    // An empty path gives the start itself. Among children of the same name the first is taken,
    // with no return to the others if a later step fails.
    Self* node = &from;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
        Self* next = nullptr;
        for (const auto& child : node->_children) {
            if (child->_name == name) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
    }
    return node;
}

// The header's inline Find calls this template from other source files, so both forms must be
// instantiated where the body is.
template GameObject* GameObject::FindIn(GameObject&, std::string_view);
template const GameObject* GameObject::FindIn(const GameObject&, std::string_view);

GameObject& GameObject::FindRequired(std::string_view path)
{
    if (GameObject* found = Find(path)) {
        return *found;
    }
    FailMissingChild(path);
}

const GameObject& GameObject::FindRequired(std::string_view path) const
{
    if (const GameObject* found = Find(path)) {
        return *found;
    }
    FailMissingChild(path);
}

void GameObject::FailMissingChild(std::string_view path) const
{
    Fatal("'{}' has no child '{}'", _name, path);
}

// Disables everything below, then calls OnDestroy children first, so a parent's
// OnDestroy still sees its own components but no longer its live children.
void GameObject::DestroyNow()
{
    // Set first, so RefreshActive cannot wake the object again if a callback calls
    // SetActive(true).
    _destroyQueued = true;
    RefreshActive(false);
    for (auto& child : _children) {
        child->DestroyNow();
    }
    for (auto& c : _components) {
        c->DestroyWithObject();
    }
}

} // namespace Engine

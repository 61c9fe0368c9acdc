#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;
class World;

// A named node of the scene tree with a transform and components. Objects are made
// through World::CreateObject or GameObject::CreateChild and owned by their parent
// (or their scene, for roots); Destroy takes effect at the frame's safe point.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    GameObject* GetParent() { return _parent; }
    const GameObject* GetParent() const { return _parent; }
    // Moves this object under `parent` (nullptr: a root of its scene). With
    // keepWorldPosition the world position is kept, otherwise the local one.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    std::size_t GetChildCount() const { return _children.size(); }
    GameObject& GetChild(std::size_t index) { return *_children.at(index); }
    const GameObject& GetChild(std::size_t index) const { return *_children.at(index); }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    GameObject& CreateChild(std::string name);

    // Descendant by a path of child names, "Buttons/ButtonClaim"; inactive children
    // are found too. nullptr when any step is missing.
    GameObject* Find(std::string_view path) { return FindIn(*this, path); }
    const GameObject* Find(std::string_view path) const { return FindIn(*this, path); }
    // The same, for a child a template must have: fatal, naming this object and the
    // path, when it is missing.
    GameObject& FindRequired(std::string_view path);
    const GameObject& FindRequired(std::string_view path) const;

    template <typename T, typename... Args> T& AddComponent(Args&&... args);
    // The lookups give components as const as the object they start from.
    template <typename T> T* GetComponent() { return FirstOf<T>(*this); }
    template <typename T> const T* GetComponent() const { return FirstOf<T>(*this); }
    // The first T on this object, or a new one when it has none.
    template <typename T> T& GetOrAddComponent();
    template <typename T> std::vector<T*> GetComponents() { return AllOf<T>(*this); }
    template <typename T> std::vector<const T*> GetComponents() const { return AllOf<T>(*this); }
    // Calls `visit(T&)` on each T of this object, as GetComponents would list them,
    // without building the list: for walks made every frame. `visit` must not add or
    // remove components of this object.
    template <typename T, typename Visit> void ForEachComponent(Visit&& visit) { EachOf<T>(*this, visit); }
    template <typename T, typename Visit> void ForEachComponent(Visit&& visit) const { EachOf<T>(*this, visit); }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false)
    {
        return FirstBelow<T>(*this, includeInactive);
    }
    template <typename T> const T* GetComponentInChildren(bool includeInactive = false) const
    {
        return FirstBelow<T>(*this, includeInactive);
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false)
    {
        return AllBelow<T>(*this, includeInactive);
    }
    template <typename T> std::vector<const T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        return AllBelow<T>(*this, includeInactive);
    }
    template <typename T> T* GetComponentInParent() { return FirstAbove<T>(*this); }
    template <typename T> const T* GetComponentInParent() const { return FirstAbove<T>(*this); }
    std::size_t GetComponentCount() const { return _components.size(); }
    // Changes whenever a component is added or removed.
    std::uint32_t GetComponentsRevision() const { return _componentsRevision; }

    World& GetWorld() const { return _world; }
    Scene* GetScene() const;
    bool IsDestroyQueued() const { return _destroyQueued; }

private:
    friend class World;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component, FrameHookSet hooks, const void* typeKey);
    // Destroys one component now (OnDisable, OnDestroy) and drops it.
    void DestroyComponentNow(Component& component);
    // Takes a new object made outside any tree as its last child, and wakes it when this
    // object is active.
    void AddChild(std::unique_ptr<GameObject> child);
    template <typename Self> static Self* FindIn(Self& from, std::string_view path);
    // Self is GameObject or const GameObject; T found from it is as const as Self.
    template <typename T, typename Self> using LikeSelf = std::conditional_t<std::is_const_v<Self>, const T, T>;
    // The component as a T, or null. A final component type is told by its type key:
    // lookups of such types run every frame.
    template <typename T, typename Self> static LikeSelf<T, Self>* As(LikeSelf<Component, Self>* component);
    template <typename T, typename Self> static LikeSelf<T, Self>* FirstOf(Self& self);
    template <typename T, typename Self> static std::vector<LikeSelf<T, Self>*> AllOf(Self& self);
    template <typename T, typename Self, typename Visit> static void EachOf(Self& self, Visit&& visit);
    template <typename T, typename Self> static LikeSelf<T, Self>* FirstBelow(Self& self, bool includeInactive);
    template <typename T, typename Self>
    static std::vector<LikeSelf<T, Self>*> AllBelow(Self& self, bool includeInactive);
    template <typename T, typename Self> static LikeSelf<T, Self>* FirstAbove(Self& self);
    [[noreturn]] void FailMissingChild(std::string_view path) const;
    void RefreshActive(bool parentActive);
    void Activate();
    void Deactivate();
    void DestroyNow();
    std::unique_ptr<GameObject> DetachFromOwner();

    // What each frame reads comes first and together (layer, flags, transform,
    // parent, components); names and the scene after.
    World& _world;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    Transform _transform;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::uint32_t _componentsRevision = 0;
    std::vector<std::unique_ptr<GameObject>> _children;
    Scene* _scene = nullptr; // set on roots only
    std::string _name;
    std::string _tag = "Untagged";
};

template <typename T, typename... Args> T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), Detail::OverriddenFrameHooks<T>(), &Detail::TypeKey<T>);
    return ref;
}

template <typename T> T& GameObject::GetOrAddComponent()
{
    T* own = GetComponent<T>();
    return own ? *own : AddComponent<T>();
}

template <typename T, typename Self> GameObject::LikeSelf<T, Self>* GameObject::As(LikeSelf<Component, Self>* component)
{
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return component->_typeKey == &Detail::TypeKey<std::remove_const_t<T>>
            ? static_cast<LikeSelf<T, Self>*>(component)
            : nullptr;
    } else {
        return dynamic_cast<LikeSelf<T, Self>*>(component);
    }
}

template <typename T, typename Self> GameObject::LikeSelf<T, Self>* GameObject::FirstOf(Self& self)
{
    for (const auto& c : self._components) {
        if (auto* typed = As<T, Self>(c.get()); typed && !c->_destroyQueued) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T, typename Self> std::vector<GameObject::LikeSelf<T, Self>*> GameObject::AllOf(Self& self)
{
    std::vector<LikeSelf<T, Self>*> found;
    EachOf<T>(self, [&found](LikeSelf<T, Self>& typed) { found.push_back(&typed); });
    return found;
}

template <typename T, typename Self, typename Visit> void GameObject::EachOf(Self& self, Visit&& visit)
{
    for (const auto& c : self._components) {
        if (auto* typed = As<T, Self>(c.get()); typed && !c->_destroyQueued) {
            visit(*typed);
        }
    }
}

template <typename T, typename Self>
GameObject::LikeSelf<T, Self>* GameObject::FirstBelow(Self& self, bool includeInactive)
{
    if (!includeInactive && !self._activeInHierarchy) {
        return nullptr;
    }
    if (auto* own = FirstOf<T>(self)) {
        return own;
    }
    for (const auto& child : self._children) {
        if (auto* found = FirstBelow<T, Self>(*child, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T, typename Self>
std::vector<GameObject::LikeSelf<T, Self>*> GameObject::AllBelow(Self& self, bool includeInactive)
{
    std::vector<LikeSelf<T, Self>*> found;
    if (!includeInactive && !self._activeInHierarchy) {
        return found;
    }
    found = AllOf<T>(self);
    for (const auto& child : self._children) {
        auto more = AllBelow<T, Self>(*child, includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <typename T, typename Self> GameObject::LikeSelf<T, Self>* GameObject::FirstAbove(Self& self)
{
    for (Self* node = &self; node; node = node->_parent) {
        if (auto* found = FirstOf<T>(*node)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine

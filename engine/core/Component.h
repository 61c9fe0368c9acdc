#pragma once

#include "engine/core/FrameHook.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class World;

// A behaviour attached to a GameObject. The engine calls the hooks below, in this
// order for one component:
//
//   Awake       once, when the component exists and its object is first active in the
//               hierarchy (at AddComponent on an active object, else at activation);
//   OnEnable    each time it becomes enabled and active in the hierarchy (right after
//               Awake the first time);
//   Start       once, before its first FixedUpdate or Update, at the start of the
//               frame after it was first enabled;
//   FixedUpdate every physics step (0.02 s of game time), before the triggers;
//   Update      every frame;
//   LateUpdate  every frame, after routines, animators and tweens;
//   OnDisable   each time it stops being enabled and active; its object's
//               deactivation also stops every routine the component started;
//   OnDestroy   once, when the component or its object is destroyed (after
//               OnDisable), at the frame's safe point.
//
// Activating an object walks it and its descendants depth first, parent before
// children, and per object its components in the order they were added (Awake then
// OnEnable for each). Deactivating walks the same way calling OnDisable.
//
// The hooks are public so the engine can tell at AddComponent which ones a type
// overrides; only overridden Update, FixedUpdate and LateUpdate cost anything per frame.
class Component : public Object {
public:
    ~Component() override = default;

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void FixedUpdate() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    // `Object` only delays the lookup to where it is used: a file that calls this without
    // including GameObject.h fails to compile instead of failing to link in release.
    template <typename T, typename Object = GameObject> T* GetComponent() const
    {
        return static_cast<Object*>(_gameObject)->template GetComponent<T>();
    }

    // Timed routines owned by this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    std::size_t RoutineCount() const { return _routines.size(); }

    // Cached awaitables for routines.
    const WaitForSeconds& Wait(double seconds) const;
    const WaitForPhysicsStep& NextPhysicsStep() const;

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    // The lifecycle steps. Each checks the component's own state first and is skipped
    // when already taken or not possible now, because callbacks between steps may add,
    // toggle or deactivate anything.
    //
    // Its object became active in the hierarchy, or it was added to an active one:
    // Awake the first time, then GoLive.
    void Activate();
    // Its object stopped being active: LeaveLive, and its routines stop.
    void Deactivate();
    // Enabled on an active object and not yet live: OnEnable, onto the world's hook
    // lists, and Start queued when it never ran.
    void GoLive();
    // Live: off the hook lists, then OnDisable.
    void LeaveLive();
    // Live and never started: Start.
    void StartIfDue();
    // Its object is being destroyed: routines stop, OnDestroy when it was awoken.
    void DestroyWithObject();
    // Destroyed on its own while its object lives on: Deactivate, then DestroyWithObject.
    void DestroyAlone();

    void AttachTo(GameObject& owner, FrameHookSet hooks, const void* typeKey)
    {
        _gameObject = &owner;
        _hooks = hooks;
        _typeKey = typeKey;
    }
    FrameHookSet GetFrameHooks() const { return _hooks; }
    bool HasStarted() const { return _started; }
    std::uint32_t GetHookSlot(FrameHook hook) const { return _hookSlots[IndexOf(hook)]; }
    void SetHookSlot(FrameHook hook, std::uint32_t slot) { _hookSlots[IndexOf(hook)] = slot; }

    // The flags the frame's walks test sit next to the object's start.
    FrameHookSet _hooks;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false; // OnEnable was called and OnDisable not yet
    bool _destroyQueued = false;
    GameObject* _gameObject = nullptr;
    const void* _typeKey = nullptr; // Detail::TypeKey of the type it was added as
    std::array<std::uint32_t, FrameHookCount> _hookSlots {}; // index in each hook's list
    std::vector<RoutineHandle> _routines;
};

namespace Detail {

// One address per component type, so that a lookup of a final type is a comparison
// instead of a dynamic_cast.
template <typename T> inline constexpr char TypeKey = 0;

// The frame hooks a component type overrides, read from its type at AddComponent.
template <typename T> constexpr FrameHookSet OverriddenFrameHooks()
{
    FrameHookSet hooks;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        hooks = hooks.With(FrameHook::FixedUpdate);
    }
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        hooks = hooks.With(FrameHook::Update);
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        hooks = hooks.With(FrameHook::LateUpdate);
    }
    return hooks;
}

} // namespace Detail

} // namespace Engine

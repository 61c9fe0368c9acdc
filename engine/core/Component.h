#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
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

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    template <typename T>
    T* GetComponent() const;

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

    enum Hook : std::uint8_t { HookFixedUpdate = 1, HookUpdate = 2, HookLateUpdate = 4 };

    // The flags the frame's walks test sit next to the object's start.
    std::uint8_t _hooks = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false; // OnEnable was called and OnDisable not yet
    bool _destroyQueued = false;
    GameObject* _gameObject = nullptr;
    std::uint32_t _hookIndex[3]{};
    std::vector<RoutineHandle> _routines;
};

} // namespace Engine

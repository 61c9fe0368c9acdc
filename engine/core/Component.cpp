/*
 * Drives a component's lifecycle from a few flags, and passes its routines and waits on to the
 * world. Each flag changes before the hook it guards is called, so a hook that toggles or
 * deactivates its own component re-enters these methods with the state already up to date.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Component::GetTransform() const
{
    return _gameObject->GetTransform();
}

World& Component::GetWorld() const
{
    return _gameObject->GetWorld();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // The new value is kept even on an inactive object; GoLive reads it when the object is
    // activated. Disabling alone leaves routines running, as only Deactivate stops them.
    if (!_gameObject->IsActiveInHierarchy() || _destroyQueued) {
        return;
    }
    if (enabled) {
        GoLive();
    } else {
        LeaveLive();
    }
}

void Component::Activate()
{
    if (_destroyQueued) {
        return;
    }
    if (!_awoken) {
        _awoken = true;
        Awake();
    }
    GoLive();
}

void Component::Deactivate()
{
    LeaveLive();
    StopAllRoutines();
}

void Component::GoLive()
{
    if (!_enabled || _live || !_gameObject->IsActiveInHierarchy()) {
        return;
    }
    World& world = GetWorld();
    _live = true;
    world.RegisterHooks(*this);
    OnEnable();
    if (!_started) {
        // OnEnable may already have disabled the component again, which is why StartIfDue tests
        // _live once more.
        world.QueueStart(*this);
    }
}

void Component::LeaveLive()
{
    if (!_live) {
        return;
    }
    _live = false;
    GetWorld().UnregisterHooks(*this);
    OnDisable();
}

void Component::StartIfDue()
{
    if (_live && !_started) {
        _started = true;
        Start();
    }
}

void Component::DestroyWithObject()
{
    StopAllRoutines();
    if (_awoken) {
        // Clearing the flag keeps a second call from running OnDestroy again.
        _awoken = false;
        OnDestroy();
    }
}

void Component::DestroyAlone()
{
    // Set before Deactivate, so an OnDisable that enables the component again cannot bring it back
    // to life.
    _destroyQueued = true;
    Deactivate();
    DestroyWithObject();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return GetWorld().GetRoutines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
    GetWorld().GetRoutines().Stop(handle);
}

void Component::StopAllRoutines()
{
    // Stopping edits _routines; stop from a copy.
    const auto routines = _routines;
    for (const RoutineHandle handle : routines) {
        GetWorld().GetRoutines().Stop(handle);
    }
}

const WaitForSeconds& Component::Wait(double seconds) const
{
    return GetWorld().GetTimePool().WaitSeconds(seconds);
}

const WaitForPhysicsStep& Component::NextPhysicsStep() const
{
    return GetWorld().GetTimePool().NextPhysicsStep();
}

} // namespace Engine

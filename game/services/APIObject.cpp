/*
 * Keeps one services object registered in the world's ServiceHub and runs delayed actions as
 * routines on it.
 */
#include "game/services/APIObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/ServiceHub.h"

namespace Services {

APIObject* APIObject::Instance(Engine::World& world)
{
    return ServiceHub::Of(world).Api;
}

void APIObject::Awake()
{
    ServiceHub& hub = ServiceHub::Of(GetWorld());
    if (hub.Api != nullptr && hub.Api != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    hub.Api = this;
    if (GetGameObject().GetParent() == nullptr) {
        GetWorld().DontDestroyOnLoad(GetGameObject());
    }
}

void APIObject::OnDestroy()
{
    ServiceHub& hub = ServiceHub::Of(GetWorld());
    // A destroyed duplicate must not clear the slot held by the object in charge.
    if (hub.Api == this) {
        hub.Api = nullptr;
    }
}

void APIObject::WaitAndDo(double seconds, std::function<void()> toDo)
{
    StartRoutine(WaitRoutine(seconds, std::move(toDo)));
}

// Takes the action by value, so it lives in the coroutine after WaitAndDo returns.
Engine::Routine APIObject::WaitRoutine(double seconds, std::function<void()> toDo)
{
    co_await Wait(seconds);
    toDo();
}

} // namespace Services

/*
 * Builds the one object that carries the online services, or returns the one already there.
 */
#include "game/online/ServicesObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/online/BackendAPI.h"
#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/online/TimeAPI.h"
#include "game/services/APIObject.h"

namespace Services {

Engine::GameObject& MakeServicesObject(Engine::World& world)
{
    // An existing APIObject stands for the whole set, so a repeated call adds no second TimeAPI or
    // backend.
    if (APIObject* existing = APIObject::Instance(world)) {
        return existing->GetGameObject();
    }
    Engine::GameObject& object = world.CreateObject("Services");
    object.AddComponent<APIObject>();
    object.AddComponent<TimeAPI>();
    object.AddComponent<GooglePlayGameServiceAPI>();
    object.AddComponent<BackendAPI>();
    return object;
}

} // namespace Services

#include "game/app/LocalAdverts.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/screens/adverts/AdvertScreen.h"

namespace App {

namespace {

// Our service has no advertiser account; any name serves.
constexpr const char* LocalAdUnit = "local-rewarded";

Screens::AdvertScreen& MakeScreen(Engine::World& world)
{
    auto& object = world.CreateObject("AdvertScreen");
    world.DontDestroyOnLoad(object);
    return object.AddComponent<Screens::AdvertScreen>();
}

} // namespace

LocalAdverts::LocalAdverts(Engine::World& world)
    : _world(world)
    , _screen(MakeScreen(world))
    , _service(
          _screen, [this](double seconds, std::function<void()> action) { _screen.After(seconds, std::move(action)); })
{
    // The lifecycle hears of the advert's pause through the advert screen.
    _api.emplace(_service, LocalAdUnit, nullptr);
    _api->Start();
    _sceneListener = world.GetScenes().SceneUnloaded.Add([this](int) { _api->DropWaiting(); });
}

LocalAdverts::~LocalAdverts()
{
    _world.GetScenes().SceneUnloaded.Remove(_sceneListener);
}

} // namespace App

#include "game/app/LocalAdverts.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/online/TimeAPI.h"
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
    // An advert pauses the app as a phone's video advert does, and the lifecycle is told
    // first, so that pause never counts as the player being away.
    _api.emplace(_service, LocalAdUnit, [&world] {
        if (Services::TimeAPI* time = Services::TimeAPI::Instance(world)) {
            time->SetAd();
        }
    });
    _screen.SetPauseHandler([&world](bool paused) { world.ApplicationPaused.Raise(paused); });
    _api->Start();
    _sceneListener = world.GetScenes().SceneUnloaded.Add([this](int) { _api->DropWaiting(); });
    Game::Match::RewardedAdSlot::Of(world).Ad = this;
}

LocalAdverts::~LocalAdverts()
{
    auto& slot = Game::Match::RewardedAdSlot::Of(_world);
    if (slot.Ad == this) {
        slot.Ad = nullptr;
    }
    _world.GetScenes().SceneUnloaded.Remove(_sceneListener);
}

} // namespace App

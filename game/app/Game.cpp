#include "game/app/Game.h"

#include "game/app/ComponentSetup.h"
#include "game/app/SceneSetup.h"
#include "game/online/StoreCloudSave.h"
#include "game/services/NetworkClock.h"
#include "game/services/ServiceHub.h"

namespace App {

Game::Game(Engine::WorldSettings settings)
    : _world(std::move(settings))
{
    _designData.emplace(_world);
    _designData->MakeCurrent();
    Services::GameServices services;
    services.FillLocal(_world.GetSettings().userDataDir);
    // Dates come from the network clock the services check; cloud saves go to the store.
    auto clock = std::make_unique<Services::NetworkClock>();
    Services::ServiceHub::Of(_world).UseClock(*clock);
    services.Clock = std::move(clock);
    services.Cloud = std::make_unique<Services::StoreCloudSave>(_world);
    _playerState.emplace(_world, std::move(services));
    _playerState->MakeCurrent();
    RegisterComponentsAndTemplates(_world);
    RegisterScenes(_world.GetScenes());
}

Game::~Game()
{
    _world.DestroyAllObjects();
}

void Game::Boot(int sceneIndex)
{
    _world.GetScenes().LoadScene(sceneIndex);
    _world.FlushPending();
}

} // namespace App

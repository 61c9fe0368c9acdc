#include "game/app/Game.h"

#include "game/app/ComponentSetup.h"
#include "game/app/SceneSetup.h"

namespace App {

Game::Game(Engine::WorldSettings settings)
    : _world(std::move(settings))
{
    _designData.emplace(_world);
    _designData->MakeCurrent();
    Services::GameServices services;
    services.FillLocal(_world.GetSettings().userDataDir);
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

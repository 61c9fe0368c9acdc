#include "game/app/Game.h"

#include "game/app/SceneSetup.h"

namespace App {

Game::Game(Engine::WorldSettings settings)
    : _world(std::move(settings))
{
    _designData.emplace(_world);
    _designData->MakeCurrent();
    RegisterScenes(_world.GetScenes());
}

void Game::Boot(int sceneIndex)
{
    _world.GetScenes().LoadScene(sceneIndex);
    _world.FlushPending();
}

} // namespace App

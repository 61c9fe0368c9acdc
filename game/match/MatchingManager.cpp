/*
 * Draws a wait between MinWait and MaxWait from the design data's random source, then sits it out
 * in a routine that loads the battle scene.
 */
#include "game/match/MatchingManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/meta/DesignData.h"
#include "game/values/Scene.h"

namespace Game::Match {

void MatchingManager::Start()
{
    // Stored before the routine starts, because the routine reads it for its wait.
    _waitSeconds = Meta::DesignData::Current().GetRandom().Range(MinWait, MaxWait);
    StartRoutine(MatchingRoutine());
}

Engine::Routine MatchingManager::MatchingRoutine()
{
    co_await Wait(_waitSeconds);
    GetWorld().GetScenes().LoadScene(Values::Scene::battleScene);
}

} // namespace Game::Match

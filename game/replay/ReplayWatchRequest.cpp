/*
 * Hands out the world's single request, shared by asker and taker.
 */
#include "game/replay/ReplayWatchRequest.h"

#include "engine/core/World.h"

namespace Game::Replay {

ReplayWatchRequest& ReplayWatchRequest::Of(Engine::World& world)
{
    return world.GetSystem<ReplayWatchRequest>();
}

} // namespace Game::Replay

/*
 * Raises a press on the world's own event for its subscribers.
 */
#include "game/battle/session/PlayerPresses.h"

#include "engine/core/World.h"

namespace Game::Battle {

void PlayerPresses::Tell(Engine::World& world, const PlayerPress& press)
{
    world.GetSystem<PlayerPresses>().Pressed.Raise(press);
}

} // namespace Game::Battle

/*
 * Fetches the shared lobby flags as a system of the world.
 */
#include "game/screens/lobby/LobbyRun.h"

#include "engine/core/World.h"

namespace Screens {

LobbyRun& LobbyRun::Of(Engine::World& world)
{
    return world.GetSystem<LobbyRun>();
}

} // namespace Screens

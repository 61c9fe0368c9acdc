/*
 * Looks up the match state that belongs to the given world.
 */
#include "game/battle/session/BattleSession.h"

#include "engine/core/World.h"

namespace Game::Battle {

BattleSession& BattleSession::Of(Engine::World& world)
{
    return world.GetSystem<BattleSession>();
}

} // namespace Game::Battle

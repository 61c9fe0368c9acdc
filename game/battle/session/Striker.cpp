/*
 * Names the current striker for the length of a scope. The constructor saves the previous value
 * before setting its own, and the destructor restores it, so an inner strike gives way to the
 * outer one.
 */
#include "game/battle/session/Striker.h"

#include "engine/core/World.h"
#include "game/battle/session/BattleSession.h"

namespace Game::Battle {

StrikeScope::StrikeScope(Engine::World& world, const Striker& striker)
    : _world(world)
    , _outer(BattleSession::Of(world).CurrentStriker)
{
    BattleSession::Of(world).CurrentStriker = striker;
}

StrikeScope::~StrikeScope()
{
    BattleSession::Of(_world).CurrentStriker = _outer;
}

const std::optional<Striker>& StrikeScope::Current(Engine::World& world)
{
    return BattleSession::Of(world).CurrentStriker;
}

} // namespace Game::Battle

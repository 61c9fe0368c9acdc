/*
 * Fetches the advert slot from the systems of the given world.
 */
#include "game/match/RewardedAdSlot.h"

#include "engine/core/World.h"

namespace Game::Match {

RewardedAdSlot& RewardedAdSlot::Of(Engine::World& world)
{
    return world.GetSystem<RewardedAdSlot>();
}

} // namespace Game::Match

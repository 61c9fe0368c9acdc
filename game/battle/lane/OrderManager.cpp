/*
 * Groups heroes standing close together into one queue per spot and derives each hero's row from
 * its place there. Positioner applies the returned row, while heroes moving up are re-rowed from
 * here. The pointers are not owned, so a hero has to leave before it is destroyed.
 */
#include "game/battle/lane/OrderManager.h"

#include "engine/core/World.h"
#include "game/battle/lane/Positioner.h"

#include <algorithm>

namespace Game::Battle {

OrderManager::OrderManager(Engine::World& world)
    : System(world)
{
}

OrderManager& OrderManager::Instance(Engine::World& world)
{
    return world.GetSystem<OrderManager>();
}

float OrderManager::FindKey(float xPos) const
{
    // Keys are walked in ascending order, so the lower one wins where ranges overlap: x 1.25
    // between keys 1.0 and 1.5 gives 1.0.
    for (const auto& [key, stack] : _xPosToCharacter) {
        if (key - SameSpot <= xPos && xPos <= key + SameSpot) {
            return key;
        }
    }
    return NoKey;
}

int OrderManager::ChangeOrder(bool isAdd, float xPos, Positioner& character)
{
    float key = FindKey(xPos);
    const bool absent = key <= AbsentBelow;
    if (isAdd) {
        if (absent) {
            key = xPos;
        }
        std::deque<Positioner*>& stack = _xPosToCharacter[key];
        stack.push_back(&character);
        return std::min(2, static_cast<int>(stack.size()) - 1);
    }
    if (absent) {
        return 0;
    }
    // An exact float lookup works because FindKey returned a key of this map.
    const auto found = _xPosToCharacter.find(key);
    std::deque<Positioner*>& stack = found->second;
    const auto own = std::find(stack.begin(), stack.end(), &character);
    if (own == stack.end()) {
        return 0;
    }
    stack.erase(own);
    if (stack.empty()) {
        _xPosToCharacter.erase(found);
        return 0;
    }
    // With four heroes, the first leaving gives rows 0 and 1 to the next two; the last is in row 2
    // already.
    stack[0]->SetOrder(0);
    if (stack.size() > 1) {
        stack[1]->SetOrder(1);
    }
    return 0;
}

} // namespace Game::Battle

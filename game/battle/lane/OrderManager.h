#pragma once

#include "engine/core/System.h"

#include <deque>
#include <map>

namespace Engine {
class World;
}

namespace Game::Battle {

class Positioner;

// The standing stacks of both sides: heroes standing within 0.3 of a stack's first
// hero share its key and get rows 0, 1 and 2 (every later one row 2). One per game.
class OrderManager final : public Engine::System {
public:
    explicit OrderManager(Engine::World& world);

    static OrderManager& Instance(Engine::World& world);

    void ResetGame() { _xPosToCharacter.clear(); }
    // The row of `character` joining (`isAdd`) or leaving a stack at local x `xPos`.
    // Leaving takes the asker's own entry out and re-rows the first two; an asker not
    // in the stack changes nothing.
    int ChangeOrder(bool isAdd, float xPos, Positioner& character);

    std::size_t StackCount() const { return _xPosToCharacter.size(); }

private:
    static constexpr float SameSpot = 0.3F;
    // What the key search gives when no stack is near; anything at or below
    // AbsentBelow counts as absent.
    static constexpr float NoKey = -100.0F;
    static constexpr float AbsentBelow = -99.0F;

    float FindKey(float xPos) const;

    std::map<float, std::deque<Positioner*>> _xPosToCharacter;
};

} // namespace Game::Battle

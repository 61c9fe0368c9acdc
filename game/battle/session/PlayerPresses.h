#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "game/battle/session/PlayerPress.h"

namespace Engine {
class World;
}

namespace Game::Battle {

// Where the buttons of a match tell that the player pressed them and the press took
// effect, so a recorder can keep the match's input. One per world.
class PlayerPresses final : public Engine::System {
public:
    explicit PlayerPresses(Engine::World& world)
        : System(world)
    {
    }

    static void Tell(Engine::World& world, const PlayerPress& press);

    Engine::Event<const PlayerPress&> Pressed;
};

} // namespace Game::Battle

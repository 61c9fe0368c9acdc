#pragma once

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace Engine {
class World;
}

namespace Game::Battle {

class BattleManager;

// What of a match outlives its scene, kept per game: the two run-wide flags, reset
// when a battle scene's manager starts, and the manager while its scene lives. Read
// through BattleManager::IsGameOver(world), IsFeverMode(world) and Instance(world).
class BattleSession final : public Engine::System {
public:
    explicit BattleSession(Engine::World& world)
        : System(world)
    {
    }

    bool IsGameOver = false;
    bool IsFeverMode = false;
    Engine::Ref<BattleManager> Manager;
};

} // namespace Game::Battle

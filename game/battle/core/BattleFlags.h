#pragma once

#include "engine/core/System.h"

namespace Engine {
class World;
}

namespace Game::Battle {

// The match's two run-wide flags, kept per game. Read them through
// BattleManager::IsGameOver(world) and BattleManager::IsFeverMode(world).
class BattleFlags final : public Engine::System {
public:
    explicit BattleFlags(Engine::World& world)
        : System(world)
    {
    }

    bool IsGameOver = false;
    bool IsFeverMode = false;
};

} // namespace Game::Battle

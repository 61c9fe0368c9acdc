#pragma once

#include "engine/core/System.h"
#include "game/battle/session/IMatchEnd.h"
#include "game/battle/session/Striker.h"

#include <optional>

namespace Engine {
class World;
}

namespace Game::Battle {

// What of a match outlives its scene, kept per game: the two run-wide flags, reset
// when a battle scene's manager starts, and that scene's match while it lives. Units
// read the flags here; others read them through BattleManager::IsGameOver(world) and
// IsFeverMode(world).
class BattleSession final : public Engine::System {
public:
    explicit BattleSession(Engine::World& world)
        : System(world)
    {
    }

    static BattleSession& Of(Engine::World& world);

    bool IsGameOver = false;
    bool IsFeverMode = false;
    // Null outside a battle scene; a King that falls ends the match through it.
    IMatchEnd* Match = nullptr;
    // Set by StrikeScope while a strike is dealt.
    std::optional<Striker> CurrentStriker;
};

} // namespace Game::Battle

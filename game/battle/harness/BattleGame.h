#pragma once

#include "engine/core/World.h"

namespace Game::Battle {

// A running game readied for a battle without the lobby: a new guest player whose data
// lives in the game's user folder, and the lane's physics layers. The game (built by the
// app's one set-up path, with every component and template registered) owns the world
// and outlives this; the harness, the battle tests and the benchmark each build one.
class BattleGame {
public:
    explicit BattleGame(Engine::World& world);
    BattleGame(const BattleGame&) = delete;
    BattleGame& operator=(const BattleGame&) = delete;

    Engine::World& GetWorld() { return _world; }

    // The player's level of trait `traitId` (0 forgets it).
    void SetTraitLevel(int traitId, int level);
    void SetHeroLevel(int heroId, int level);
    // Player data chosen so that the player's King and the opponent's King are these
    // King ids: the first battle level and the first AI row naming each.
    void SetKings(int myKingId, int yourKingId);

private:
    Engine::World& _world;
};

} // namespace Game::Battle

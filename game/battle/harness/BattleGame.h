#pragma once

#include "engine/core/World.h"
#include "game/meta/DesignData.h"
#include "game/save/PlayerState.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Game::Battle {

// A whole game for a battle run without the lobby: a world over the packed design
// tables, made current, with the unit components, templates and lane layers, and a
// new guest player whose data lives in `userDir`. The
// harness, the battle tests and the benchmark each build one and drop it.
class BattleGame {
public:
    BattleGame(std::filesystem::path userDir, std::uint64_t seed);
    BattleGame(const BattleGame&) = delete;
    BattleGame& operator=(const BattleGame&) = delete;
    ~BattleGame();

    Engine::World& GetWorld() { return _world; }
    Save::PlayerState& GetPlayerState() { return *_playerState; }

    // The player's level of trait `traitId` (0 forgets it).
    void SetTraitLevel(int traitId, int level);
    void SetHeroLevel(int heroId, int level);
    // Player data chosen so that the player's King and the opponent's King are these
    // King ids: the first battle level and the first AI row naming each.
    void SetKings(int myKingId, int yourKingId);

private:
    Engine::World _world;
    std::optional<Meta::DesignData> _designData;
    std::optional<Save::PlayerState> _playerState;
};

} // namespace Game::Battle

#pragma once

#include "engine/core/World.h"
#include "game/meta/DesignData.h"
#include "game/save/PlayerState.h"

#include <optional>

namespace App {

// The whole game: the engine world and, as they land, the game's long-lived
// services. Tests build one, run it and drop it.
class Game {
public:
    explicit Game(Engine::WorldSettings settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    // Tears the objects down first, while the player state they may detach from lives.
    ~Game();

    Engine::World& GetWorld() { return _world; }
    // The design tables of this game, current while the game lives.
    Meta::DesignData& GetDesignData() { return *_designData; }
    // The player's state of this run, current while the game lives.
    Save::PlayerState& GetPlayerState() { return *_playerState; }

    // Queues the scene by build index or name and builds it now (before the first frame).
    void Boot(int sceneIndex);

private:
    // Declared before the world so that it outlives it: objects torn down with the
    // world may still read design data.
    std::optional<Meta::DesignData> _designData;
    Engine::World _world;
    std::optional<Save::PlayerState> _playerState;
};

} // namespace App

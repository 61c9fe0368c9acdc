#pragma once

#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/WindowPlatform.h"
#include "game/app/GameOptions.h"
#include "game/app/LocalAdverts.h"
#include "game/context/GameContext.h"
#include "game/meta/DesignData.h"
#include "game/save/PlayerState.h"
#include "game/services/GameServices.h"

#include <optional>

namespace App {

// The whole game: the one owner of the world (with its per-world instances and its
// random generator), the design data, the outside services and the player state. The
// accessors of deep code (the repositories, the save, the services) reach these through
// the game's context while the game lives. Built only from options, so the app, the
// battle runs and every test set a game up the same way; one game runs at a time.
class Game {
public:
    explicit Game(GameOptions options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    // Tears the objects down first, while the player state they may detach from lives.
    ~Game();

    Engine::World& GetWorld() { return _world; }
    Meta::DesignData& GetDesignData() { return *_designData; }
    Services::GameServices& GetServices() { return _services; }
    Save::PlayerState& GetPlayerState() { return *_playerState; }
    // The window when the game is windowed, otherwise the headless platform.
    Engine::Platform& GetPlatform();

    // Queues the scene by build index or name and builds it now (before the first frame).
    void Boot(int sceneIndex);
    // Whether the game asked to be started again (the re-executing restarter ended the loop).
    bool RestartRequested();
    // The main loop has ended. A quit the player or the system asked for (after any
    // save that held it) leaves the reminder; a restart or a run stopped at its time
    // limit leaves none.
    void LoopEnded();

private:
    // Made first and gone last, so it lists each part for the whole of its life.
    Context::GameContext _context;
    Services::GameServices _services;
    // Made before the world so that it goes after it: the world's sound device must
    // close before the window shuts SDL down.
    std::optional<Engine::WindowPlatform> _window;
    Engine::HeadlessPlatform _headless;
    // Declared before the world so that it outlives it: objects torn down with the
    // world may still read design data.
    std::optional<Meta::DesignData> _designData;
    Engine::World _world;
    std::optional<Save::PlayerState> _playerState;
    std::optional<LocalAdverts> _adverts;
};

} // namespace App

#pragma once

#include "engine/core/World.h"

namespace App {

// The whole game: the engine world and, as they land, the game's long-lived
// services. Tests build one, run it and drop it.
class Game {
public:
    explicit Game(Engine::WorldSettings settings);

    Engine::World& GetWorld() { return _world; }

    // Queues the scene by build index or name and builds it now (before the first frame).
    void Boot(int sceneIndex);

private:
    Engine::World _world;
};

} // namespace App

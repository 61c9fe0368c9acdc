#pragma once

#include "engine/core/World.h"
#include "game/meta/DesignData.h"

#include <optional>

namespace App {

// The whole game: the engine world and, as they land, the game's long-lived
// services. Tests build one, run it and drop it.
class Game {
public:
    explicit Game(Engine::WorldSettings settings);

    Engine::World& GetWorld() { return _world; }
    // The design tables of this game, current while the game lives.
    Meta::DesignData& GetDesignData() { return *_designData; }

    // Queues the scene by build index or name and builds it now (before the first frame).
    void Boot(int sceneIndex);

private:
    // Declared before the world so that it outlives it: objects torn down with the
    // world may still read design data.
    std::optional<Meta::DesignData> _designData;
    Engine::World _world;
};

} // namespace App

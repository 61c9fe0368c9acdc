#pragma once

#include "engine/core/System.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace Engine {
class World;
}

namespace Game::Replay {

// The lobby's wish to watch a kept replay. The main loop takes it between two frames
// and plays the replay in a game of its own in the same window; this game waits,
// untouched, until the watch ends. One per world.
class ReplayWatchRequest final : public Engine::System {
public:
    explicit ReplayWatchRequest(Engine::World& world)
        : System(world)
    {
    }

    static ReplayWatchRequest& Of(Engine::World& world);

    // A later wish before the loop took the first replaces it.
    void Ask(std::filesystem::path file) { _file = std::move(file); }
    std::optional<std::filesystem::path> Take() { return std::exchange(_file, std::nullopt); }

private:
    std::optional<std::filesystem::path> _file;
};

} // namespace Game::Replay

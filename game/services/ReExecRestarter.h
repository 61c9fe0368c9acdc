#pragma once

#include "game/services/IAppRestarter.h"

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Services {

// Restarts the desktop app: Restart ends the main loop; once the game has been torn
// down (preferences written, stores closed, workers joined), the program's owner calls
// ReExec, which replaces the process with the running binary and its original
// arguments (the binary itself, never one found on the search path).
class ReExecRestarter final : public IAppRestarter {
public:
    explicit ReExecRestarter(Engine::World& world)
        : _world(world)
    {
    }

    void Restart() override;
    bool IsRequested() const { return _requested; }

    // Returns only when the process could not be replaced.
    static void ReExec(const std::vector<std::string>& arguments);

private:
    Engine::World& _world;
    bool _requested = false;
};

} // namespace Services

#pragma once

#include <memory>

namespace Engine {
class World;
}

namespace Game::Match {

class SpellExecutor;

class ExecutorSelector {
public:
    ExecutorSelector() = delete;

    // Trait 4, 5 or 6: a new executor of that spell for the side; any other id
    // leaves `executor` as it was.
    static void SetExecutor(Engine::World& world, bool isMine, int id, std::unique_ptr<SpellExecutor>& executor);
};

} // namespace Game::Match

#pragma once

#include "game/battle/harness/BattleGame.h"
#include "support/TestGame.h"

#include <cstdint>
#include <filesystem>

namespace Testing {

// A new guest player over the packed design tables, in a folder of its own.
class MatchGame {
public:
    explicit MatchGame(std::uint64_t seed = 7)
        : _game(SeededOptions(seed))
        , Game(_game.World())
    {
    }

    const std::filesystem::path& UserDir() const { return _game.UserDir(); }

private:
    TestGame _game;

public:
    Game::Battle::BattleGame Game;
};

} // namespace Testing

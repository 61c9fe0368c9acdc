#pragma once

#include "game/battle/harness/BattleGame.h"
#include "support/TempDir.h"

namespace Testing {

// A new guest player over the packed design tables, in a folder of its own.
class MatchGame {
public:
    explicit MatchGame(std::uint64_t seed = 7)
        : Game(_userDir.Path(), seed)
    {
    }

    const std::filesystem::path& UserDir() const { return _userDir.Path(); }

private:
    TempDir _userDir;

public:
    Game::Battle::BattleGame Game;
};

} // namespace Testing

#pragma once

#include "game/battle/harness/BattleHarness.h"

#include <string>
#include <vector>

namespace Golden {

struct Script {
    std::string Name;
    Game::Battle::HarnessSetup Setup;
};

// The scripted battles whose logs are kept next to these tests.
std::vector<Script> Scripts();

} // namespace Golden

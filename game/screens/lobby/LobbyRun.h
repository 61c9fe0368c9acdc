#pragma once

#include "engine/core/System.h"

namespace Screens {

// What the lobby remembers for the whole run, beyond any one showing of it.
class LobbyRun final : public Engine::System {
public:
    using Engine::System::System;

    static LobbyRun& Of(Engine::World& world);

    // The menu layer's end-of-animation handler is armed (the intro has played).
    bool Need = false;
    // The first lobby entry's checks (daily reward, pass season) are still to run.
    bool IsFirst = true;
    // The scene hooks are still to be set up.
    bool DoOnce = true;
    // The deck heroes have walked into the lobby.
    bool HeroesSet = false;
};

} // namespace Screens

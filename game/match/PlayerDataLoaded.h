#pragma once

#include "game/save/PlayerState.h"

namespace Game::Match {

// Whether a save is loaded: a view made before (a template check, a tool) draws nothing.
inline bool PlayerDataLoaded()
{
    return Save::PlayerState::HasCurrent() && Save::PlayerState::Current().HasUserDB();
}

} // namespace Game::Match

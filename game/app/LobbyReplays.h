#pragma once

#include "engine/platform/Platform.h"
#include "game/app/Game.h"

#include <filesystem>

namespace App {

// Watches the replay `file` that the lobby of `game` asked for, in `game`'s window:
// the replay plays in games of its own while `game` is set aside, untouched, and its
// lobby is back as it was when the watch ends. A replay that cannot be read, or that
// the rules no longer reproduce, is refused with a message in the lobby. Returns
// whether the watcher asked to quit (closed the window) meanwhile.
bool WatchFromLobby(Game& game, const std::filesystem::path& file);

// The main loop of a game in a window, as Engine::RunLoop, that also grants between
// two frames each replay watch the lobby asked for. Returns the game seconds run.
double RunWithReplays(Game& game, Engine::RunLimits limits);

} // namespace App

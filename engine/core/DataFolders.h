#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {

// The folders of the application `appName`, a lower-case folder name; its upper-case
// form names the environment overrides ("game" reads $GAME_USER_DIR and $GAME_DATA_DIR).

// The per-user data folder (preferences, saves): $<APPNAME>_USER_DIR, else
// $XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>.
std::filesystem::path DefaultUserDataDir(std::string_view appName);

// The folder of the running program, symbolic links resolved; empty when unknown.
std::filesystem::path ExecutableFolder();

// The resource roots: $<APPNAME>_DATA_DIR alone when set, else `builtIn`.
std::vector<std::filesystem::path> DefaultDataRoots(
    std::string_view appName, std::vector<std::filesystem::path> builtIn);

} // namespace Engine

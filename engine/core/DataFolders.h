#pragma once

#include <filesystem>
#include <vector>

namespace Engine {

// The per-user data folder (preferences, saves): $VELTRANA_USER_DIR, else
// $XDG_DATA_HOME/veltrana, else ~/.local/share/veltrana.
std::filesystem::path DefaultUserDataDir();

// The resource roots: $VELTRANA_DATA_DIR alone when set, else the build's generated
// data followed by the source data folder.
std::vector<std::filesystem::path> DefaultDataRoots();

} // namespace Engine

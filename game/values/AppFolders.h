#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// The game's own name and folders, which the engine takes as arguments.
namespace Values::AppFolders {

// Names the per-user folder, the logger and the environment overrides
// ($VELTRANA_USER_DIR, $VELTRANA_DATA_DIR).
inline constexpr std::string_view appName = "veltrana";

// The resource roots: $VELTRANA_DATA_DIR alone when set, else the build's generated
// data followed by the source data folder.
std::vector<std::filesystem::path> DataRoots();

} // namespace Values::AppFolders

#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// The game's own name and folders, which the engine takes as arguments.
namespace Values::AppFolders {

// Names the per-user folder, the logger and the environment overrides
// ($VELTRANA_USER_DIR, $VELTRANA_DATA_DIR).
inline constexpr std::string_view appName = "veltrana";

// Where an installed game keeps its resources, relative to the folder of its binary.
inline constexpr std::string_view installedDataFolder = "../share/veltrana";

// The resource roots: $VELTRANA_DATA_DIR alone when set; else the installed data
// beside the binary when there is some; else, in a build folder, the build's
// generated data followed by the source data folder.
std::vector<std::filesystem::path> DataRoots();
// The same for a binary in `binaryFolder`.
std::vector<std::filesystem::path> DataRootsBeside(const std::filesystem::path& binaryFolder);

} // namespace Values::AppFolders

/*
 * Builds the list of resource folders, looking first for installed data relative to the binary.
 */
#include "game/values/AppFolders.h"

#include "engine/core/DataFolders.h"

namespace Values::AppFolders {

std::vector<std::filesystem::path> DataRoots()
{
    return DataRootsBeside(Engine::ExecutableFolder());
}

std::vector<std::filesystem::path> DataRootsBeside(const std::filesystem::path& binaryFolder)
{
    std::vector<std::filesystem::path> builtIn;
    std::error_code error;
    if (const auto installed = binaryFolder / installedDataFolder;
        !binaryFolder.empty() && std::filesystem::is_directory(installed, error)) {
        builtIn.push_back(installed.lexically_normal());
    }
#ifdef VELTRANA_BUILD_TREE_DATA
    // The build folders serve only when no installed data was found.
    if (builtIn.empty()) {
        builtIn = { VELTRANA_GENERATED_DATA_DIR, VELTRANA_SOURCE_DATA_DIR };
    }
#endif
    return Engine::DefaultDataRoots(appName, std::move(builtIn));
}

} // namespace Values::AppFolders

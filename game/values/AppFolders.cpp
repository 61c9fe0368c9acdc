#include "game/values/AppFolders.h"

#include "engine/core/DataFolders.h"

namespace Values::AppFolders {

std::vector<std::filesystem::path> DataRoots()
{
    return Engine::DefaultDataRoots(appName, { VELTRANA_GENERATED_DATA_DIR, VELTRANA_SOURCE_DATA_DIR });
}

} // namespace Values::AppFolders

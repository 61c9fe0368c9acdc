/*
 * Gathers the paths under the user folder, the version code and the time page into one value,
 * without opening or checking them.
 */
#include "game/services/ServiceSettings.h"

#include "game/values/Version.h"

#include <cstdlib>

namespace Services {

ServiceSettings ServiceSettings::ForUserFolder(const std::filesystem::path& userDataDir)
{
    ServiceSettings settings;
    const char* page = std::getenv("VELTRANA_TIME_PAGE");
    // Null means unset; a variable set to nothing is kept as empty.
    settings.TimePage = page != nullptr ? page : VELTRANA_TIME_PAGE;
    settings.StoreFolder = userDataDir / "store";
    settings.AvailableVersionFile = userDataDir / "store" / "available-version";
    settings.VersionCode = Values::Version::Code();
    settings.FaultFile = userDataDir / "faults.json";
    return settings;
}

} // namespace Services

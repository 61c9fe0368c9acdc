#pragma once

#include <filesystem>
#include <string>

namespace Services {

// Where the services of a run live and what they talk to.
struct ServiceSettings {
    // The page whose "date" header sets the clock; empty reads the machine's UTC clock.
    std::string TimePage;
    // The local store's folder (profiles, saved games, access codes).
    std::filesystem::path StoreFolder;
    // The update service's file naming the newest published version code.
    std::filesystem::path AvailableVersionFile;
    // The build's version code, compared with the published one.
    int VersionCode = 1;
    // The faults a manual run injects ("faults.json"); absent injects none.
    std::filesystem::path FaultFile;

    // The build's settings for a user folder: the build's time page unless the
    // environment's VELTRANA_TIME_PAGE names another (an empty one reads the machine).
    static ServiceSettings ForUserFolder(const std::filesystem::path& userDataDir);
};

} // namespace Services

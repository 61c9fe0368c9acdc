#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Save {

// One kept copy of an earlier save.
struct SaveBackup {
    // The file's name in the backup folder; what a restore asks for.
    std::string Name;
    // When it was saved, by the game's clock.
    std::chrono::sys_seconds SavedAt;
};

// The copies of the last few saves, in a folder of their own: each file is named
// "save-<serial>-<UTC date>", the serial counting up so that the order never depends
// on the clock. Only names this folder lists are ever turned into paths.
class SaveBackups {
public:
    static constexpr std::size_t Kept = 5;

    explicit SaveBackups(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    // Where the next backup goes; each call gives a new name.
    std::filesystem::path NextPath(std::chrono::sys_seconds savedAt);
    // Newest first; files that are not backups are left out.
    std::vector<SaveBackup> List() const;
    // The file of a listed backup; nothing for any other name.
    std::optional<std::filesystem::path> PathOf(const std::string& name) const;
    // Removes all but the newest `Kept`.
    void Prune() const;

private:
    struct Entry {
        SaveBackup Backup;
        unsigned long long Serial = 0;
    };
    std::vector<Entry> Entries() const;

    std::filesystem::path _folder;
    unsigned long long _nextSerial = 0;
};

} // namespace Save

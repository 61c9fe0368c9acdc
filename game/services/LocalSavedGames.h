#pragma once

#include "game/services/SavedGame.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Services {

// Saved games kept as numbered versions, one folder per profile and name:
// "v<N>.data" with "v<N>.json" (the version it was committed from, the played time,
// the description) and "head", the newest agreed version. A commit from the head
// moves the head; a commit from an older version is a conflict, left beside the head
// until the next open keeps the longest played time (on a tie the later commit) and
// renames the others to "backup-v<N>". Every step holds the folder's lock, so two
// processes can share the store.
class LocalSavedGames {
public:
    explicit LocalSavedGames(std::filesystem::path root)
        : _root(std::move(root))
    {
    }

    // Resolves conflicts and answers the head; nothing when a name is unsafe or the
    // folder cannot be used.
    std::optional<SavedGame> Open(const std::string& profileId, const std::string& name);
    // The bytes of the opened version (empty for version 0); nothing when unreadable.
    std::optional<std::vector<std::uint8_t>> Read(const SavedGame& game) const;
    // The new version committed; nothing when it could not be written.
    std::optional<std::uint64_t> Commit(
        const SavedGame& game, const SavedGameUpdate& update, const std::vector<std::uint8_t>& bytes);

private:
    struct Version {
        std::uint64_t Number = 0;
        std::uint64_t Base = 0;
        long long PlayedSeconds = 0;
    };
    std::optional<std::filesystem::path> FolderOf(const std::string& profileId, const std::string& name) const;
    static std::uint64_t ReadHead(const std::filesystem::path& folder);
    static bool WriteHead(const std::filesystem::path& folder, std::uint64_t head);
    static std::vector<Version> Versions(const std::filesystem::path& folder);

    std::filesystem::path _root;
};

} // namespace Services

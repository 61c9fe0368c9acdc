#pragma once

#include "game/replay/Replay.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Game::Replay {

// The folder of the last matches' replays in the user data: files "replay-<n>.json"
// numbered upward, the oldest dropped once more than `Kept` are there.
class ReplayFolder {
public:
    static constexpr int Kept = 20;
    static constexpr const char* FolderName = "replays";

    explicit ReplayFolder(std::filesystem::path folder)
        : _folder(std::move(folder))
    {
    }
    static ReplayFolder InUserData(const std::filesystem::path& userDir) { return ReplayFolder(userDir / FolderName); }

    const std::filesystem::path& Path() const { return _folder; }

    // Writes `replay` as the newest file; the path, or nothing when it could not be
    // written (the reason is logged, the match goes on).
    std::optional<std::filesystem::path> Add(const Replay& replay) const;
    // The kept replay files, newest first.
    std::vector<std::filesystem::path> List() const;

private:
    // The numbers of the kept files, oldest first.
    std::vector<std::pair<long long, std::filesystem::path>> Numbered() const;

    std::filesystem::path _folder;
};

} // namespace Game::Replay

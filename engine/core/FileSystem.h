#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Who may read a written file. A player's save and preferences stay with their owner
// (0600); build output such as the packed tables is read by whichever account runs the
// game (0644).
enum class FileAccess { OwnerOnly, ReadableByAll };

// Replaces `path` with `contents` so that a crash or a full disk never leaves a torn
// file: the bytes go to a temporary file in the same folder, are flushed to disk, and
// the temporary is renamed over the target. On failure the old file is untouched and
// the reason is returned.
std::optional<std::string> WriteFileAtomically(
    const std::filesystem::path& path, std::string_view contents, FileAccess access = FileAccess::OwnerOnly);

// Removes the temporary files that WriteFileAtomically leaves in `folder` (not below it)
// when the process is killed mid-write; returns the names removed. Only for a folder
// that no running process is writing to.
std::vector<std::string> RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

} // namespace Engine

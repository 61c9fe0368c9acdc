#pragma once

#include <filesystem>

namespace Services {

// Holds an exclusive lock on a folder's "lock" file while it lives, so two processes
// sharing the store never interleave a read-modify-write. Blocks until it has it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

} // namespace Services

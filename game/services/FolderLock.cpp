/*
 * Opens the file and takes flock on it in the constructor, then lets both go in the destructor; if
 * either step fails, the descriptor stays at -1 and Held reports false.
 */
#include "game/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Services {

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    // The error is dropped because a folder that could not be made shows up as a failing open
    // below.
    std::filesystem::create_directories(folder, error);
    _fd = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd >= 0 && ::flock(_fd, LOCK_EX) != 0) {
        ::close(_fd);
        _fd = -1;
    }
}

FolderLock::~FolderLock()
{
    if (_fd >= 0) {
        ::flock(_fd, LOCK_UN);
        ::close(_fd);
    }
}

} // namespace Services

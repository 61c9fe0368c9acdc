#include "engine/core/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

std::string ErrnoText(const char* what, const std::filesystem::path& path)
{
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

std::optional<std::string> WriteFileAtomically(
    const std::filesystem::path& path, std::string_view contents, FileAccess access)
{
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            return "cannot create folder " + path.parent_path().string() + ": " + ec.message();
        }
    }
    std::string temp = path.string() + ".tmp.XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return ErrnoText("cannot create", temp);
    }
    // mkstemp makes the temporary 0600, and the rename keeps that mode.
    if (access == FileAccess::ReadableByAll && ::fchmod(fd, 0644) != 0) {
        auto reason = ErrnoText("cannot set the mode of", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return reason;
    }
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            auto reason = ErrnoText("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return reason;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        auto reason = ErrnoText("cannot flush", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return reason;
    }
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        auto reason = ErrnoText("cannot replace", path);
        ::unlink(temp.c_str());
        return reason;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(buffer).str();
}

} // namespace Engine

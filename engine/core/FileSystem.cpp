/*
 * Replaces files through a temporary, clears temporaries left by a killed writer, and reads whole
 * files. WriteFileAtomically builds temporary names from the same marker that IsLeftoverTemporary
 * looks for, so the two must change together. Once the temporary exists, each failure branch of
 * the writer unlinks it before returning the reason.
 */
#include "engine/core/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

// mkstemp's six characters after the target's name and this marker.
constexpr std::string_view TemporaryMarker = ".tmp.";
// Must equal the number of X's in the template given to mkstemp.
constexpr std::size_t TemporarySuffixLength = 6;

bool IsLeftoverTemporary(std::string_view name)
{
    // The last marker counts, as the target's own name may hold one: in "a.tmp.b.tmp.Xy12Z9" it is
    // at 7, leaving six characters.
    const std::size_t marker = name.rfind(TemporaryMarker);
    if (marker == std::string_view::npos || marker == 0
        || name.size() - marker - TemporaryMarker.size() != TemporarySuffixLength) {
        return false;
    }
    const std::string_view suffix = name.substr(marker + TemporaryMarker.size());
    return std::all_of(
        suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Reads errno, so call it before close or unlink can overwrite it.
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
    std::string temp = path.string() + std::string(TemporaryMarker) + "XXXXXX";
    // mkstemp replaces the X's inside temp, so from here on temp names the real file.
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
    // write may take fewer bytes than asked: with 100 left and 60 written, the next round offers
    // the other 40. EINTR repeats the same range.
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
    // Must come before the rename, or a crash could leave the target's name on incomplete
    // contents.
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

std::vector<std::string> RemoveLeftoverTemporaries(const std::filesystem::path& folder)
{
    std::vector<std::string> removed;
    std::error_code error;
    // A folder that cannot be opened yields an end iterator, so the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        if (entry.is_regular_file(typeError) && IsLeftoverTemporary(name)
            && std::filesystem::remove(entry.path(), typeError)) {
            removed.push_back(name);
        }
    }
    return removed;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream buffer;
    // An empty file sets failbit on buffer only, so the result is an empty string, not nullopt.
    buffer << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(buffer).str();
}

} // namespace Engine

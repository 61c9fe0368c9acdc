/*
 * Names, lists and prunes the backup files of one folder. The folder itself is the only index:
 * listing, lookup and pruning each scan it anew through `Entries`, which keeps the names
 * `ParseName` accepts and sorts them by serial. The one thing remembered between calls is the next
 * serial, set from the files found at construction. Writing the backup is left to the caller, who
 * asks `NextPath` for a place.
 */
#include "game/save/SaveBackups.h"

#include <date/date.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Save {

namespace {

constexpr std::string_view Prefix = "save-";
constexpr const char* DateForm = "%Y%m%dT%H%M%SZ";

// "save-<digits>-<date>", or nothing for any other file name.
std::optional<std::pair<unsigned long long, std::chrono::sys_seconds>> ParseName(const std::string& name)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (name.rfind(Prefix, 0) != 0) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(name).substr(Prefix.size());
    // The first dash ends the serial; a dash at 0 means there are no digits.
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0) {
        return std::nullopt;
    }
    unsigned long long serial = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, serial);
    // Stopping short of the dash refuses a serial like "12x"; one too large for the type is
    // refused through `error`.
    if (error != std::errc() || end != rest.data() + dash) {
        return std::nullopt;
    }
    std::istringstream in { std::string(rest.substr(dash + 1)) };
    std::chrono::sys_seconds savedAt;
    // The parser leaves a local of its own unset on paths that never read it, which g++ 12
    // cannot see once everything is inlined at -O3.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    in >> date::parse(DateForm, savedAt);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    // The date must use up the whole name, so "save-7-20240102T030405Z.tmp" is no backup.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return std::pair { serial, savedAt };
}

} // namespace

SaveBackups::SaveBackups(std::filesystem::path folder)
    : _folder(std::move(folder))
{
    // Continues past the highest serial present: files 3 and 7 give 8, and an empty folder starts
    // at 0.
    for (const Entry& entry : Entries()) {
        _nextSerial = std::max(_nextSerial, entry.Serial + 1);
    }
}

std::vector<SaveBackups::Entry> SaveBackups::Entries() const
{
    std::vector<Entry> entries;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(_folder, error)) {
        const std::string name = file.path().filename().string();
        std::error_code typeError;
        if (!file.is_regular_file(typeError)) {
            continue;
        }
        if (const auto parsed = ParseName(name)) {
            entries.push_back({ { name, parsed->second }, parsed->first });
        }
    }
    // `List` and `Prune` both rely on this newest-first order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Serial > b.Serial; });
    return entries;
}

std::filesystem::path SaveBackups::NextPath(std::chrono::sys_seconds savedAt)
{
    // The serial is used up here, even if the caller never writes the file.
    const std::string name
        = std::string(Prefix) + std::to_string(_nextSerial++) + "-" + date::format(DateForm, savedAt);
    return _folder / name;
}

std::vector<SaveBackup> SaveBackups::List() const
{
    std::vector<SaveBackup> backups;
    for (Entry& entry : Entries()) {
        backups.push_back(std::move(entry.Backup));
    }
    return backups;
}

std::optional<std::filesystem::path> SaveBackups::PathOf(const std::string& name) const
{
    // The name is compared with scanned names before it is joined to the folder, so a path is
    // given only for a file that was there during the scan.
    for (const Entry& entry : Entries()) {
        if (entry.Backup.Name == name) {
            return _folder / name;
        }
    }
    return std::nullopt;
}

void SaveBackups::Prune() const
{
    const std::vector<Entry> entries = Entries();
    // Entries run newest first, so with seven files indices 5 and 6 are removed.
    for (std::size_t i = Kept; i < entries.size(); ++i) {
        std::error_code error;
        std::filesystem::remove(_folder / entries[i].Backup.Name, error);
        // A file that cannot be removed is logged and the loop goes on to the rest.
        if (error) {
            spdlog::warn("old save backup {} not removed: {}", entries[i].Backup.Name, error.message());
        }
    }
}

} // namespace Save

/*
 * Keeps a bounded set of numbered replay files, with the file names as the only index. Adding
 * scans the folder, writes under the next number after the highest, then deletes from the low end.
 * Listing uses the same scan and reverses it.
 */
#include "game/replay/ReplayFolder.h"

#include "engine/core/FileSystem.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Game::Replay {

namespace {

constexpr std::string_view Prefix = "replay-";
constexpr std::string_view Suffix = ".json";

// The number of a file named as the folder names them, or nothing.
std::optional<long long> NumberOf(const std::filesystem::path& file)
{
    // "replay-000007.json" is 18 characters: less the 7 of the prefix and the 5 of the suffix, six
    // digits are left, which parse to 7. The size test comes first so that the subtraction below
    // cannot wrap and at least one character remains between the two.
    const std::string name = file.filename().string();
    if (name.size() <= Prefix.size() + Suffix.size() || !name.starts_with(Prefix) || !name.ends_with(Suffix)) {
        return std::nullopt;
    }
    const std::string_view digits(name.data() + Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The parse must use up the whole middle part, so "replay-12a.json" is refused instead of
    // being taken as 12.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 0) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::vector<std::pair<long long, std::filesystem::path>> ReplayFolder::Numbered() const
{
    std::vector<std::pair<long long, std::filesystem::path>> files;
    std::error_code error;
    // With the error code passed in, a folder that does not exist yet gives an empty list instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        if (const auto number = NumberOf(entry.path()); number && entry.is_regular_file(error)) {
            files.emplace_back(*number, entry.path());
        }
    }
    // Sorts by the parsed number first, so the order still holds once numbers outgrow the six
    // padded digits.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::filesystem::path> ReplayFolder::Add(const Replay& replay) const
{
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    auto files = Numbered();
    const long long next = files.empty() ? 1 : files.back().first + 1;
    const std::filesystem::path file = _folder / fmt::format("{}{:06}{}", Prefix, next, Suffix);
    // Returns before anything is dropped, so a failed write costs no older replay.
    if (const auto failure = Engine::WriteFileAtomically(file, replay.ToText())) {
        spdlog::warn("replay not kept: {}", *failure);
        return std::nullopt;
    }
    files.emplace_back(next, file);
    // With 21 files and 20 kept, only index 0 passes the test. Adding to `drop` avoids an unsigned
    // subtraction that would wrap while fewer than 20 exist.
    for (std::size_t drop = 0; drop + Kept < files.size(); ++drop) {
        std::filesystem::remove(files[drop].second, error);
    }
    return file;
}

std::vector<std::filesystem::path> ReplayFolder::List() const
{
    std::vector<std::filesystem::path> newestFirst;
    for (const auto& [number, file] : Numbered()) {
        newestFirst.insert(newestFirst.begin(), file);
    }
    return newestFirst;
}

} // namespace Game::Replay

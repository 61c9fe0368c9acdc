/*
 * Stores each save as a new numbered version and settles which one counts when several compete.
 * Commit writes a data file and a metadata file under the next number and moves the head only if
 * the caller started from it. Open later compares the versions from the head upwards, picks one
 * and sets the others aside, and Read fetches the bytes of the version Open named. No state stays
 * in memory, so the files alone carry everything from one call to the next.
 */
#include "game/services/LocalSavedGames.h"

#include "engine/core/FileSystem.h"
#include "game/services/FolderLock.h"
#include "game/services/Profile.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>

namespace Services {

namespace {

std::string VersionStem(std::uint64_t number)
{
    return "v" + std::to_string(number);
}

// Accepts only text that is a number from end to end: "12" gives 12, while "", "12a", "-1" and a
// value too large for 64 bits give nothing.
std::optional<std::uint64_t> NumberOf(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::filesystem::path> LocalSavedGames::FolderOf(
    const std::string& profileId, const std::string& name) const
{
    if (!IsSafeName(profileId) || !IsSafeName(name)) {
        spdlog::warn("saved game refused: unsafe profile id or name");
        return std::nullopt;
    }
    return _root / profileId / name;
}

// Zero stands for no head yet, and an absent or unparsable file reads the same. Commit numbers
// from 1.
std::uint64_t LocalSavedGames::ReadHead(const std::filesystem::path& folder)
{
    const auto text = Engine::ReadFile(folder / "head");
    return text ? NumberOf(*text).value_or(0) : 0;
}

bool LocalSavedGames::WriteHead(const std::filesystem::path& folder, std::uint64_t head)
{
    if (const auto failure = Engine::WriteFileAtomically(folder / "head", std::to_string(head))) {
        spdlog::error("saved game head not written: {}", *failure);
        return false;
    }
    return true;
}

std::vector<LocalSavedGames::Version> LocalSavedGames::Versions(const std::filesystem::path& folder)
{
    std::vector<Version> versions;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        // The shortest name that fits is "v1.json", 7 characters. Below, size minus 6 is the count
        // of digits: "v12.json" has 8 characters, so 2 are taken after the 'v'.
        if (file.size() < 7 || file.front() != 'v' || !file.ends_with(".json")) {
            continue;
        }
        const auto number = NumberOf(std::string_view(file).substr(1, file.size() - 6));
        const auto text = Engine::ReadFile(entry.path());
        const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!number || !json.is_object()) {
            continue;
        }
        versions.push_back({ *number, json.value("base", std::uint64_t { 0 }), json.value("playedSeconds", 0LL) });
    }
    std::sort(versions.begin(), versions.end(), [](const Version& a, const Version& b) { return a.Number < b.Number; });
    return versions;
}

std::optional<SavedGame> LocalSavedGames::Open(const std::string& profileId, const std::string& name)
{
    const auto folder = FolderOf(profileId, name);
    if (!folder) {
        return std::nullopt;
    }
    const FolderLock lock(*folder);
    if (!lock.Held()) {
        return std::nullopt;
    }
    std::uint64_t head = ReadHead(*folder);
    std::vector<Version> contenders;
    // Numbers below the head are already settled. With head 3, versions 3 and 4 compete and 2 does
    // not.
    for (const Version& version : Versions(*folder)) {
        if (version.Number >= head) {
            contenders.push_back(version);
        }
    }
    if (contenders.size() > 1) {
        const Version winner
            = *std::max_element(contenders.begin(), contenders.end(), [](const Version& a, const Version& b) {
                  // Version 3 with 600 seconds loses to version 4 with 900; at 900 each, the
                  // higher number still wins.
                  return a.PlayedSeconds != b.PlayedSeconds ? a.PlayedSeconds < b.PlayedSeconds : a.Number < b.Number;
              });
        // The head moves before the renames. If the process stops in between, the next open still
        // finds the winner and chooses it again.
        if (!WriteHead(*folder, winner.Number)) {
            return std::nullopt;
        }
        head = winner.Number;
        for (const Version& loser : contenders) {
            if (loser.Number == winner.Number) {
                continue;
            }
            for (const char* extension : { ".data", ".json" }) {
                std::error_code error;
                std::filesystem::rename(*folder / (VersionStem(loser.Number) + extension),
                    *folder / ("backup-" + VersionStem(loser.Number) + extension), error);
            }
        }
        spdlog::info(
            "saved game conflict resolved: version {} kept, {} kept as backup", winner.Number, contenders.size() - 1);
    } else if (contenders.size() == 1 && contenders.front().Number != head) {
        // The only contender is numbered above the head, for example version 1 with no head file,
        // so it becomes the head without a conflict.
        head = contenders.front().Number;
        if (!WriteHead(*folder, head)) {
            return std::nullopt;
        }
    }
    return SavedGame { profileId, name, head, true };
}

std::optional<std::vector<std::uint8_t>> LocalSavedGames::Read(const SavedGame& game) const
{
    const auto folder = FolderOf(game.ProfileId, game.Name);
    if (!folder) {
        return std::nullopt;
    }
    // Version 0 has no file, so a game never committed reads as empty instead of failing.
    if (game.Version == 0) {
        return std::vector<std::uint8_t> {};
    }
    const auto text = Engine::ReadFile(*folder / (VersionStem(game.Version) + ".data"));
    if (!text) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::uint64_t> LocalSavedGames::Commit(
    const SavedGame& game, const SavedGameUpdate& update, const std::vector<std::uint8_t>& bytes)
{
    const auto folder = FolderOf(game.ProfileId, game.Name);
    if (!folder) {
        return std::nullopt;
    }
    const FolderLock lock(*folder);
    if (!lock.Held()) {
        return std::nullopt;
    }
    std::uint64_t number = ReadHead(*folder);
    std::error_code error;
    // Backups count too, so their numbers are not given out again: with head 3 and
    // "backup-v5.json" the next version is 6. Only metadata files count, so the number of a commit
    // that stopped after its data is taken again.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        std::string file = entry.path().filename().string();
        if (file.starts_with("backup-")) {
            file.erase(0, 7);
        }
        if (file.front() == 'v' && file.ends_with(".json")) {
            number = std::max(number, NumberOf(std::string_view(file).substr(1, file.size() - 6)).value_or(0));
        }
    }
    ++number;
    const nlohmann::json meta { { "base", game.Version }, { "playedSeconds", update.PlayedTime.count() },
        { "description", update.Description } };
    const auto stem = *folder / VersionStem(number);
    auto dataFile = stem;
    dataFile += ".data";
    auto metaFile = stem;
    metaFile += ".json";
    // The data goes first: a version exists for readers only once its metadata does.
    if (auto failure = Engine::WriteFileAtomically(
            dataFile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        spdlog::error("saved game not committed: {}", *failure);
        return std::nullopt;
    }
    if (auto failure = Engine::WriteFileAtomically(metaFile, meta.dump())) {
        spdlog::error("saved game not committed: {}", *failure);
        return std::nullopt;
    }
    // With head 3, a commit based on version 3 becomes 4 and moves the head to 4. One based on
    // version 2 also becomes 4 but leaves the head at 3, so the next open finds both and chooses.
    if (game.Version == ReadHead(*folder) && !WriteHead(*folder, number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace Services

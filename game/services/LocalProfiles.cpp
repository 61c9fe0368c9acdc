/*
 * Keeps sign-in profiles in one JSON file and hands out copies of them. The public methods work
 * under the folder's lock and go through Read and Write, which take none themselves, so a change
 * is one read, edit and replacement of the whole file. Nothing is cached between calls, so each
 * answer comes from the disk and sees what another process wrote.
 */
#include "game/services/LocalProfiles.h"

#include "engine/core/FileSystem.h"
#include "game/services/FolderLock.h"
#include "game/services/StoreSecrets.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace Services {

// The caller must hold the folder's lock. A missing file counts as an empty store without a
// warning, while broken JSON warns; both give empty contents.
LocalProfiles::Contents LocalProfiles::Read() const
{
    Contents contents;
    const auto text = Engine::ReadFile(_folder / "profiles.json");
    if (!text) {
        return contents;
    }
    // With exceptions off, broken text parses to a discarded value, which the object check then
    // rejects.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("profiles") || !json["profiles"].is_array()) {
        spdlog::warn("store profiles are unreadable; none are offered");
        return contents;
    }
    for (const auto& entry : json["profiles"]) {
        if (!entry.is_object()) {
            continue;
        }
        // A missing id reads as an empty string, which the name check refuses.
        Profile profile { entry.value("id", ""), entry.value("displayName", ""), entry.value("userId", "") };
        if (!IsSafeName(profile.Id) || !IsSafeName(profile.UserId)) {
            spdlog::warn("store profile with an unsafe id ignored");
            continue;
        }
        contents.Profiles.push_back(std::move(profile));
    }
    contents.Remembered = json.value("remembered", "");
    return contents;
}

bool LocalProfiles::Write(const Contents& contents) const
{
    nlohmann::json json;
    json["profiles"] = nlohmann::json::array();
    for (const Profile& profile : contents.Profiles) {
        json["profiles"].push_back(
            { { "id", profile.Id }, { "displayName", profile.DisplayName }, { "userId", profile.UserId } });
    }
    json["remembered"] = contents.Remembered;
    if (const auto failure = Engine::WriteFileAtomically(_folder / "profiles.json", json.dump(2))) {
        spdlog::error("store profiles not written: {}", *failure);
        return false;
    }
    return true;
}

std::vector<Profile> LocalProfiles::List() const
{
    const FolderLock lock(_folder);
    return Read().Profiles;
}

std::optional<Profile> LocalProfiles::Find(const std::string& id) const
{
    for (Profile& profile : List()) {
        if (profile.Id == id) {
            return profile;
        }
    }
    return std::nullopt;
}

std::optional<Profile> LocalProfiles::Create(const std::string& displayName)
{
    // The lock spans both Read and Write, so a profile another process adds meanwhile is not
    // overwritten.
    const FolderLock lock(_folder);
    Contents contents = Read();
    Profile profile { "p" + RandomHex(8), displayName, RandomHex(14) };
    contents.Profiles.push_back(profile);
    if (!Write(contents)) {
        return std::nullopt;
    }
    return profile;
}

std::optional<Profile> LocalProfiles::Remembered() const
{
    const FolderLock lock(_folder);
    const Contents contents = Read();
    for (const Profile& profile : contents.Profiles) {
        // An empty or unknown remembered id matches no profile, as Read drops entries with empty
        // ids.
        if (profile.Id == contents.Remembered) {
            return profile;
        }
    }
    return std::nullopt;
}

void LocalProfiles::Remember(const std::string& id)
{
    const FolderLock lock(_folder);
    Contents contents = Read();
    contents.Remembered = id;
    Write(contents);
}

} // namespace Services

/*
 * Issues and redeems short-lived codes kept in one JSON file. Both operations take the folder
 * lock, read the entries still live, change that list and write the whole file back. The caller
 * gets a result only after the write succeeds.
 */
#include "game/services/AccessCodes.h"

#include "engine/core/FileSystem.h"
#include "game/services/FolderLock.h"
#include "game/services/StoreSecrets.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace Services {

namespace {

long long SecondsOf(std::chrono::system_clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

// The stored entries still valid at `now`; expired ones are dropped on every write.
nlohmann::json ReadLive(const std::filesystem::path& file, long long now)
{
    nlohmann::json live = nlohmann::json::array();
    const auto text = Engine::ReadFile(file);
    // Parsing without exceptions turns malformed text into a non-array value, so a missing or
    // damaged file counts as having no codes.
    const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_array()) {
        return live;
    }
    for (const auto& entry : json) {
        // The expiry must be strictly later than now: an entry expiring at 1300 is already dead at
        // 1300. A SHA-256 in hex has 64 characters.
        if (entry.is_object() && entry.value("expires", 0LL) > now && entry.value("hash", "").size() == 64) {
            live.push_back(entry);
        }
    }
    return live;
}

} // namespace

AccessCodes::AccessCodes(std::filesystem::path folder)
    : _folder(std::move(folder))
    , _now([] { return std::chrono::system_clock::now(); })
{
}

std::optional<std::string> AccessCodes::Issue(const std::string& profileId)
{
    // Held until return, so no other holder of this lock can write between the read and the write
    // and have its entry lost.
    const FolderLock lock(_folder);
    const long long now = SecondsOf(_now());
    nlohmann::json live = ReadLive(_folder / "codes.json", now);
    std::string code = RandomHex(16);
    // A code issued at second 1000 expires at 1300. Only its hash is stored.
    live.push_back({ { "hash", Sha256Hex(code) }, { "profile", profileId }, { "expires", now + Lifetime.count() } });
    if (const auto failure = Engine::WriteFileAtomically(_folder / "codes.json", live.dump())) {
        spdlog::error("access code not stored: {}", *failure);
        return std::nullopt;
    }
    return code;
}

std::optional<std::string> AccessCodes::Redeem(const std::string& code)
{
    const FolderLock lock(_folder);
    const long long now = SecondsOf(_now());
    nlohmann::json live = ReadLive(_folder / "codes.json", now);
    const std::string hash = Sha256Hex(code);
    std::optional<std::string> profile;
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& entry : live) {
        if (entry["hash"] == hash) {
            profile = entry.value("profile", "");
        } else {
            kept.push_back(entry);
        }
    }
    // Written even when no entry matched, which also drops expired ones.
    if (const auto failure = Engine::WriteFileAtomically(_folder / "codes.json", kept.dump())) {
        // A code that cannot be struck off must not be accepted: it could be used twice.
        spdlog::error("access code store not written: {}", *failure);
        return std::nullopt;
    }
    return profile;
}

} // namespace Services

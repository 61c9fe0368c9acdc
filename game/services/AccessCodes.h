#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Services {

// The store's server-side access codes: random, single use, short-lived, and kept in
// "codes.json" only as their SHA-256 with the profile they name and their expiry.
class AccessCodes {
public:
    static constexpr std::chrono::seconds Lifetime { 300 };

    explicit AccessCodes(std::filesystem::path folder);

    // A fresh code for `profileId`; nothing when it could not be stored.
    std::optional<std::string> Issue(const std::string& profileId);
    // The profile the code names, when it is known and not expired; either way the
    // code cannot be used again.
    std::optional<std::string> Redeem(const std::string& code);

    void SetClock(std::function<std::chrono::system_clock::time_point()> now) { _now = std::move(now); }

private:
    std::filesystem::path _folder;
    std::function<std::chrono::system_clock::time_point()> _now;
};

} // namespace Services

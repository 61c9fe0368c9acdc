#pragma once

#include "game/services/Profile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Services {

// The local store's profiles, in "profiles.json" of its folder, with the one that
// signed in last remembered for the next silent sign-in. Entries whose ids fail the
// safe-name check are ignored.
class LocalProfiles {
public:
    explicit LocalProfiles(std::filesystem::path folder)
        : _folder(std::move(folder))
    {
    }

    std::vector<Profile> List() const;
    std::optional<Profile> Find(const std::string& id) const;
    // A new profile with fresh random ids; nothing when it could not be stored.
    std::optional<Profile> Create(const std::string& displayName);
    std::optional<Profile> Remembered() const;
    void Remember(const std::string& id);

private:
    struct Contents {
        std::vector<Profile> Profiles;
        std::string Remembered;
    };
    Contents Read() const;
    bool Write(const Contents& contents) const;

    std::filesystem::path _folder;
};

} // namespace Services

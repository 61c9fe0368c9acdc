#pragma once

#include <string>
#include <string_view>

namespace Services {

// One sign-in profile of the local store.
struct Profile {
    std::string Id;
    std::string DisplayName;
    std::string UserId;
};

// Profile ids, user ids and saved-game names become parts of paths: only these are
// accepted, checked before any path is built. Lower-case letters and digits, 1 to 32.
bool IsSafeName(std::string_view name);

} // namespace Services

#pragma once

#include "game/services/Profile.h"

#include <functional>
#include <string>
#include <vector>

namespace Services {

// What the player picked in the interactive sign-in.
struct ProfileChoice {
    enum class Kind { Existing, NewProfile, Cancel };
    Kind Picked = Kind::Cancel;
    std::string ProfileId; // with Existing
};

// Shows the profiles and reports the choice once.
using ProfileChooser
    = std::function<void(const std::vector<Profile>& profiles, std::function<void(ProfileChoice)> chosen)>;

} // namespace Services

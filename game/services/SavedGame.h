#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Services {

// A saved game as the store hands it out: opened at one version, and closed by a
// commit, so every write opens it again (and so resolves what others committed).
struct SavedGame {
    std::string ProfileId;
    std::string Name;
    std::uint64_t Version = 0; // 0: nothing committed yet
    bool IsOpen = false;
};

// What a commit says about the saved game besides its bytes.
struct SavedGameUpdate {
    std::chrono::seconds PlayedTime { 0 };
    std::string Description;
};

} // namespace Services

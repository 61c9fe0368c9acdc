#pragma once

#include "game/services/GameServices.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace App {

// What one game is built from.
struct GameOptions {
    // Seed of the game's random generator: a seed plus the same input replays a match.
    std::uint64_t Seed = 1;
    // Per-user data (preferences, saves, the local cloud copy).
    std::filesystem::path UserDir;
    // Resource folders, searched in order; empty: the build's own data.
    std::vector<std::filesystem::path> DataRoots;
    // The outside services; a member left empty gets the local one.
    Services::GameServices Outside;
    // The network clock, the store's cloud saved game, the shared leaderboard and the
    // reminders at quit, as the app runs; without it the local stand-ins (the device
    // clock, a cloud copy in the user folder, no board, no reminders) serve, as most
    // tests want.
    bool OnlineServices = false;
    // Every match played is kept as a replay in the user folder (the last few).
    bool RecordReplays = false;
    // A window with sound of this size; otherwise none (headless runs, captures, tests).
    bool Windowed = false;
    int Width = 1280;
    int Height = 720;
};

} // namespace App

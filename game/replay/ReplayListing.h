#pragma once

#include "game/replay/ReplayFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Game::Replay {

enum class ReplayOutcome { Win, Loss, GaveUp };

// One kept match as the lobby's list shows it.
struct ReplayListing {
    std::filesystem::path File;
    // When it was played (UTC, ISO 8601, as recorded).
    std::string Date;
    std::string Opponent;
    ReplayOutcome Outcome = ReplayOutcome::Loss;
    bool Practice = false;

    // The list of `folder`, newest first. A file that cannot be read as a replay (cut
    // short, of another format) is left out, and logged.
    static std::vector<ReplayListing> Of(const ReplayFolder& folder);
    // "2026-12-25 09:41" of an ISO date; the text itself when it is none.
    static std::string ShortDate(const std::string& iso);
};

} // namespace Game::Replay

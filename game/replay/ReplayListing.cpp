/*
 * Turns the kept replay files into rows for display. Each path from the folder is read, parsed and
 * cut down to a few fields, and a file that fails either step is logged and skipped so that the
 * rest still show.
 */
#include "game/replay/ReplayListing.h"

#include "engine/core/FileSystem.h"
#include "game/replay/Replay.h"

#include <spdlog/spdlog.h>

namespace Game::Replay {

namespace {

ReplayOutcome OutcomeOf(const ReplayEnd& end)
{
    // A quit is recorded with Win false, so it must be told apart before Win is read or it would
    // count as a loss.
    if (end.Kind == ReplayEndKind::Quit) {
        return ReplayOutcome::GaveUp;
    }
    return end.Win ? ReplayOutcome::Win : ReplayOutcome::Loss;
}

} // namespace

std::vector<ReplayListing> ReplayListing::Of(const ReplayFolder& folder)
{
    std::vector<ReplayListing> listings;
    for (const std::filesystem::path& file : folder.List()) {
        const auto text = Engine::ReadFile(file);
        if (!text) {
            spdlog::warn("replay {} left out: it cannot be read", file.string());
            continue;
        }
        try {
            const Replay replay = Replay::FromText(*text);
            listings.push_back(
                ReplayListing { file, replay.Date, replay.OpponentName, OutcomeOf(replay.End), replay.Practice });
        } catch (const ReplayFormatError& failure) {
            spdlog::warn("replay {} left out: {}", file.string(), failure.what());
        }
    }
    return listings;
}

std::string ReplayListing::ShortDate(const std::string& iso)
{
    // "YYYY-MM-DDTHH:MM..." to its day and minute.
    constexpr std::size_t Minute = 16;
    // The length is tested first, which keeps the indexed reads in range. "2026-12-25T09:41:07Z"
    // passes and gives characters 0 to 9, a space, then 11 to 15: "2026-12-25 09:41".
    if (iso.size() < Minute || iso[4] != '-' || iso[7] != '-' || iso[10] != 'T' || iso[13] != ':') {
        return iso;
    }
    return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

} // namespace Game::Replay

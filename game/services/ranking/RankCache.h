#pragma once

#include "game/services/ranking/RankingData.h"
#include "game/values/DateTime.h"

#include <optional>
#include <vector>

namespace Engine {
class Preferences;
}

namespace Services {

// The board as last fetched, kept in the preferences ("Ranking", "RankUpdateTime") so
// it outlives the run. It is refreshed at most every 15 minutes; only a fetch that
// returned rows replaces it.
class RankCache {
public:
    static constexpr const char* RanksKey = "Ranking";
    static constexpr const char* TimeKey = "RankUpdateTime";
    static constexpr auto MaxAge = std::chrono::minutes(15);

    // Reads what the preferences hold; a value that cannot be read counts as absent.
    explicit RankCache(Engine::Preferences& preferences);

    const std::vector<RankingData>& Ranks() const { return _ranks; }
    const Values::DateTime& LastFetch() const { return _lastGetRankTime; }
    // The player's own row, when signed in and on the board.
    std::optional<RankingData> Mine(std::string_view userId) const;

    // True when empty, older than MaxAge, or dated after `now` (the clock went back).
    bool NeedRefresh(const Values::DateTime& now) const;
    void Replace(std::vector<RankingData> ranks, const Values::DateTime& now);

private:
    Engine::Preferences& _preferences;
    std::vector<RankingData> _ranks;
    Values::DateTime _lastGetRankTime;
};

} // namespace Services

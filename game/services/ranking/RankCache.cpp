/*
 * Keeps the last fetched board in memory and mirrors it to the preferences. The constructor
 * restores rows and fetch time, NeedRefresh judges their age, and Replace swaps both and saves
 * them under two separate keys.
 */
#include "game/services/ranking/RankCache.h"

#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

namespace Services {

RankCache::RankCache(Engine::Preferences& preferences)
    : _preferences(preferences)
{
    if (preferences.HasKey(TimeKey)) {
        // Stored as a JSON string holding the ISO date-time.
        const auto text = nlohmann::json::parse(preferences.GetString(TimeKey), nullptr, false);
        if (text.is_string()) {
            _lastGetRankTime = Values::DateTime::FromIso(text.get<std::string>()).value_or(Values::DateTime {});
        }
    }
    if (preferences.HasKey(RanksKey)) {
        // With exceptions off, malformed text parses to a discarded value, which the array check
        // rejects.
        const auto rows = nlohmann::json::parse(preferences.GetString(RanksKey), nullptr, false);
        if (rows.is_array()) {
            for (const auto& row : rows) {
                // One bad row is dropped without losing the others.
                if (auto rank = RankingData::FromJson(row)) {
                    _ranks.push_back(std::move(*rank));
                }
            }
        }
    }
}

std::optional<RankingData> RankCache::Mine(std::string_view userId) const
{
    for (const auto& rank : _ranks) {
        if (rank.IsMine(userId)) {
            return rank;
        }
    }
    return std::nullopt;
}

bool RankCache::NeedRefresh(const Values::DateTime& now) const
{
    if (_ranks.empty()) {
        return true;
    }
    const auto age = now - _lastGetRankTime;
    // Rows aged 14 or exactly 15 minutes are still served; anything beyond that, or a negative
    // age, asks for a fetch.
    return age < Values::TimeSpan::zero() || age > MaxAge;
}

void RankCache::Replace(std::vector<RankingData> ranks, const Values::DateTime& now)
{
    _ranks = std::move(ranks);
    _lastGetRankTime = now;
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& rank : _ranks) {
        rows.push_back(rank.ToJson());
    }
    // Dumping through JSON adds the quotes that the constructor's parse needs to see a string.
    _preferences.SetString(TimeKey, nlohmann::json(now.ToIso()).dump());
    _preferences.SetString(RanksKey, rows.dump());
}

} // namespace Services

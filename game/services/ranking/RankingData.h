#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services {

// A player document as the game writes it: "Id", "Name", "Score", "Tier".
struct Rank {
    std::string Id;
    std::string Name;
    int Score = 0;
    int Tier = 0;

    nlohmann::json ToFields() const;
};

// One row of the board on this client; `rank` 0 means not ranked.
struct RankingData {
    static constexpr std::size_t MaxNameLength = 24; // characters, not bytes

    int rank = 0;
    std::int64_t score = 0;
    int tier = 0;
    std::string name;
    std::string id;

    bool IsMine(std::string_view userId) const { return !userId.empty() && id == userId; }
    bool operator==(const RankingData&) const = default;

    // The cached form: an object with "rank", "score", "tier", "name" and "id".
    nlohmann::json ToJson() const;
    // Nothing when `json` is not a row of that form, or a value is out of range.
    static std::optional<RankingData> FromJson(const nlohmann::json& json);
};

// The board's rows from the documents of the top query, best first. Documents come
// from other clients: one whose fields are missing, of the wrong type or out of range
// is left out, and the ranks count the rows kept. Names are cut to MaxNameLength.
struct StoredDocument;
std::vector<RankingData> RowsFromDocuments(const std::vector<StoredDocument>& documents);

// `name` cut to at most `characters` UTF-8 characters, never inside one.
std::string CutName(std::string_view name, std::size_t characters);

} // namespace Services

#pragma once

namespace Services::LeaderboardDocuments {

// The board's collection, its counter document and the fields that every client and
// the admin tool agree on.
inline constexpr const char* Collection = "leaderboard";
inline constexpr const char* CounterId = "count";
inline constexpr const char* CounterField = "count";
inline constexpr const char* ScoreField = "Score";

} // namespace Services::LeaderboardDocuments

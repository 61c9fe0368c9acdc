#pragma once

namespace Values::GameRule {

inline constexpr int maxStar = 3; // highest star grade of a summon card
inline constexpr double deckGenerationTerm = 3.0; // seconds between summon-card generations
inline constexpr int maxDeckCount = 7; // most cards in the summon row

} // namespace Values::GameRule

#pragma once

#include <string>

namespace Game::Match::PracticeTexts {

// Text ids of the practice arena.
inline constexpr int Own = 2108;
inline constexpr int None = 2109;
inline constexpr int AllMax = 2110;
inline constexpr int Won = 2113;
inline constexpr int Lost = 2114;
inline constexpr int TimePlayed = 2115;
inline constexpr int Summons = 2116;

// "x0.5", "x1", "x2", "x4".
std::string SpeedLabel(double speed);

} // namespace Game::Match::PracticeTexts

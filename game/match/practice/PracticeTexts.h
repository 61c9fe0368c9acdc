#pragma once

#include <string>

namespace Game::Match::PracticeTexts {

// Text ids of the practice arena.
inline constexpr int Own = 1908;
inline constexpr int None = 1909;
inline constexpr int AllMax = 1910;
inline constexpr int Won = 1913;
inline constexpr int Lost = 1914;
inline constexpr int TimePlayed = 1915;
inline constexpr int Summons = 1916;

// "x0.5", "x1", "x2", "x4".
std::string SpeedLabel(double speed);

} // namespace Game::Match::PracticeTexts

#pragma once

// Scenes by build index.
namespace Values::Scene {

inline constexpr int loginScene = 0;
inline constexpr int mainScene = 1; // the lobby
inline constexpr int matchingScene = 2;
inline constexpr int battleScene = 3;

} // namespace Values::Scene

#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// Build index of the lobby review: it enters the lobby with the current save, taps
// through the intro, and then every LobbyReviewSeconds shows the next thing to look
// at: the home screen, the level-up, tier-up and unlock announcements in their chain,
// the reward popup, and the two lobby steps of the tutorial. A screenshot after
// n * LobbyReviewSeconds + 2.5 shows step n (from 0) up to 7; the tutorial then enters
// the first match and shows its battle steps one a period, logging when each shows.
inline constexpr int LobbyReviewSceneIndex = 140;
inline constexpr double LobbyReviewSeconds = 3.0;

void BuildLobbyReviewScene(Engine::World& world, Engine::Scene& scene);

} // namespace App

#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// Build index of the practice review: it enters the lobby with the current save and
// opens the practice set-up (a screenshot after 3 s shows it), starts a practice match
// at 2x from it at 4 s (after 12 s the battle runs), and gives that match up at 20 s
// (after 22 s the practice summary shows).
inline constexpr int PracticeReviewSceneIndex = 150;

void BuildPracticeReviewScene(Engine::World& world, Engine::Scene& scene);

} // namespace App

#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// Build index of the hero sheet review: it enters the lobby with the current save and
// opens the hero screen with the stat sheet of the hero it shows first at 1 s (a
// screenshot after 2 s shows it).
inline constexpr int HeroSheetReviewSceneIndex = 180;

void BuildHeroSheetReviewScene(Engine::World& world, Engine::Scene& scene);

} // namespace App

#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// The lobby: its camera and figure pool; the lobby view itself is made once and kept.
void BuildMainScene(Engine::World& world, Engine::Scene& scene);
// The wait before a match: the waiting text, then the battle scene.
void BuildMatchingScene(Engine::World& world, Engine::Scene& scene);
// The battle: the lane with both Kings, the clock, the match's popups and the
// opponent, from the matching popup to the result.
void BuildBattleScene(Engine::World& world, Engine::Scene& scene);

} // namespace App

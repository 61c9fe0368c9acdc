#pragma once

#include <span>

namespace Engine {
class Scene;
class SceneManager;
class World;
} // namespace Engine

namespace App {

// One scene of the game: its build index, its name and what builds it.
struct SceneEntry {
    int Index;
    const char* Name;
    void (*Build)(Engine::World& world, Engine::Scene& scene);
};

// Every scene of the game, the four of play first, then the review scenes.
std::span<const SceneEntry> GameScenes();

// Registers every scene of the game with its build index and name.
void RegisterScenes(Engine::SceneManager& scenes);

} // namespace App

#pragma once

namespace Engine {
class SceneManager;
}

namespace App {

// Registers every scene of the game with its build index and name.
void RegisterScenes(Engine::SceneManager& scenes);

} // namespace App

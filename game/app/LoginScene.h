#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// The login scene (build index 0): the login screen with its buttons, the services
// object, the persistent UI root with the store's profile chooser, and the version
// check.
void BuildLoginScene(Engine::World& world, Engine::Scene& scene);

} // namespace App

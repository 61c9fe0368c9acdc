#pragma once

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Services {

// The services object of a run: made by the login scene, kept across every scene
// load, carrying the service components. A second call finds the first.
Engine::GameObject& MakeServicesObject(Engine::World& world);

} // namespace Services

#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// Build index of the widget gallery: a review sheet of every kind of drawing the
// engine does. Indices from 100 up hold scenes outside the game's flow.
inline constexpr int GallerySceneIndex = 100;

void BuildGalleryScene(Engine::World& world, Engine::Scene& scene);

} // namespace App

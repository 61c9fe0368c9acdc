#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// Build index of the sign-in review: the login scene with the store's profile chooser
// opened, as a store sign-in shows it.
inline constexpr int SignInReviewSceneIndex = 130;

void BuildSignInReview(Engine::World& world, Engine::Scene& scene);

} // namespace App

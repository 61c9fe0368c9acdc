#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// Build index of the popup review: every popup type opened in turn, one every
// PopupReviewSeconds, in the order of the popup table (the home popup skipped), with
// its name in a caption; a screenshot after n * PopupReviewSeconds + 0.5 shows the
// n-th (from 0). Popups whose content comes from play (rewards, heroes, spells, the
// advert offer) are filled with sample content; --popup opens one bare over the lobby,
// which shows the placeholders of a popup still waiting for its content.
inline constexpr int PopupReviewSceneIndex = 110;
inline constexpr double PopupReviewSeconds = 2.0;

void BuildPopupReviewScene(Engine::World& world, Engine::Scene& scene);

} // namespace App

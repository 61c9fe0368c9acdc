#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// Build index of the hero panel review: the battle sandbox with its first cards played
// for the player, one every half second, and from 5 s on the panel of the player's
// front hero open (a screenshot after 8 s shows it over the fight).
inline constexpr int HeroPanelReviewSceneIndex = 160;

void BuildHeroPanelReview(Engine::World& world, Engine::Scene& scene);

class HeroPanelReview final : public Engine::Component {
public:
    static constexpr double CardInterval = 0.5;
    static constexpr int Cards = 4;
    static constexpr double InspectFrom = 5.0;

    void Update() override;

private:
    double _elapsed = 0;
    int _played = 0;
};

} // namespace App
